/*
 * Makes one object for each call, copies the definition onto its Camera or SpriteRenderer, and
 * returns that component for further changes.
 */
#include "game/scenes/kit/WorldBuild.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace WorldBuild {

Camera& AddCamera(const CameraDef& def) {
    GameObject& obj = GameObject::Create(def.name);
    obj.transform().SetPosition(def.position);
    auto& camera = obj.AddComponent<Camera>();
    camera.orthographicSize = def.halfHeight;
    camera.backgroundColor = def.background;
    return camera;
}

SpriteRenderer& AddSprite(const SpriteDef& def, Transform* parent) {
    GameObject& obj = GameObject::Create(def.name, parent);
    obj.transform().SetLocalPosition(def.position);
    // Multiplies the sprite's size and also applies to any children: a size of 2 at scale 1.5
    // shows 3 units wide.
    if (def.scale != 1.0f) obj.transform().SetLocalScale({def.scale, def.scale, 1});
    auto& sr = obj.AddComponent<SpriteRenderer>();
    sr.sprite.file = def.file;
    sr.sprite.size = def.size;
    sr.sprite.pivot = def.pivot;
    sr.sortingLayerName = def.layer;
    sr.sortingOrder = def.order;
    // Only the opacity is set; the renderer keeps its own red, green and blue.
    sr.color.a = def.alpha;
    return sr;
}

}  // namespace WorldBuild

/*
 * Describes a radar blip as a name and a function that sets up the object it is given: layer,
 * sprite, then behaviour.
 */
#include "game/scenes/SceneryTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Layers.h"
#include "game/scenery/GP_RadarPing.h"

namespace {
// On the radar's 43-unit dial, 300 pixels across: a dot of about 11 pixels.
constexpr engine::Vector2 kBlipSize{1.6f, 1.6f};
}  // namespace

namespace SceneryTemplates {

engine::ObjectTemplate RadarPing() {
    return {"RadarPing", [](engine::GameObject& o) {
                o.SetLayer(Layers::Radar);
                auto& sprite = o.AddComponent<engine::SpriteRenderer>();
                sprite.sprite.file = "radar_blip.svg";
                sprite.sprite.size = kBlipSize;
                sprite.sortingLayerName = "Effects";
                sprite.sortingOrder = 2;
                // Added last, so the sprite renderer is already on the object when this component
                // arrives.
                o.AddComponent<GP_RadarPing>();
            }};
}

}  // namespace SceneryTemplates

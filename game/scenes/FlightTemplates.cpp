/*
 * Describes the explosion as a template whose function equips a newly made object with a renderer
 * and the frame flipper that animates it.
 */
#include "game/scenes/FlightTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flight/SpriteFrameFlip.h"

namespace FlightTemplates {

namespace {
constexpr float kExplosionSize = 4.0f;  // world units: the burst covers the whole rocket
constexpr float kExplosionFrameSeconds = 0.18f;
}  // namespace

engine::ObjectTemplate Explosion() {
    return {"Explosion", [](engine::GameObject& obj) {
                auto& sr = obj.AddComponent<engine::SpriteRenderer>();
                // Same file as the flipper's first frame, so the renderer has a picture before any
                // flip.
                sr.sprite.file = "explosion_0.svg";
                sr.sprite.size = {kExplosionSize, kExplosionSize};
                sr.sortingLayerName = "Effects";
                auto& flip = obj.AddComponent<SpriteFrameFlip>();
                flip.frames = {"explosion_0.svg", "explosion_1.svg", "explosion_2.svg", "explosion_3.svg"};
                // At 0.18 seconds a frame, the fourth picture is due after 3 x 0.18 = 0.54
                // seconds.
                flip.frameDuration = kExplosionFrameSeconds;
                flip.destroyWhenDone = false;  // the smoke stays where the flight ended
            }};
}

}  // namespace FlightTemplates

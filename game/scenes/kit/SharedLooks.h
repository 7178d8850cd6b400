#pragma once
// Drawings more than one scene shows, at the sizes they are drawn in the world.
#include "engine/core/Math.h"

namespace SharedLooks {

// The ground strip, "ground.svg", drawn from its top edge down. Its width is the scenery's
// leapfrog step; its wavy grass line lies a little under the top edge.
inline constexpr const char* kGroundSprite = "ground.svg";
inline constexpr engine::Vector2 kGroundTileSize{26.417f, 3.3f};
inline constexpr engine::Vector2 kGroundPivot{0.5f, 1.0f};
inline constexpr float kGrassBelowTop = 0.26f;

// The rocket drawing, "rocket.svg", is 100 x 220 with the nozzle mouth at (50, 214): 1 x 2.2
// units, centred.
inline constexpr const char* kRocketSprite = "rocket.svg";
inline constexpr engine::Vector2 kRocketSize{1.0f, 2.2f};

// The cloud drawings are authored at 100 SVG units per world unit.
inline engine::Vector2 CloudSize(engine::Vector2 drawing, float scale) { return drawing / 100.0f * scale; }

}  // namespace SharedLooks

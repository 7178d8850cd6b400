// The scenery behind the flight and the instruments over it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/gameplay/GamePlayLayout.h"
#include "game/scenes/gameplay/GamePlayParts.h"
#include "game/scenes/kit/SharedLooks.h"
#include "game/scenes/kit/WorldBuild.h"

using namespace engine;

namespace {

// A row of ground tiles covers far more than a flight drifts sideways.
constexpr int kGroundTilesEachSide = 6;
// The radar sits near the bottom of the view at the start.
constexpr float kRadarAboveViewBottom = 2.5f;

}  // namespace

void BuildScenery(GamePlayParts&) {
    using namespace SharedLooks;
    // The scenery moves the first two tiles later; for now the row simply stands.
    for (int i = -kGroundTilesEachSide; i <= kGroundTilesEachSide; ++i) {
        const std::string name = i == 0 ? "BG_Ground1" : i == 1 ? "BG_Ground2" : "GroundTile" + std::to_string(i);
        SpriteRenderer& tile = WorldBuild::AddSprite(
            {.name = name,
             .file = kGroundSprite,
             .size = kGroundTileSize,
             .pivot = kGroundPivot,
             .layer = "Background",
             .order = 10,
             .position = {kGroundTileSize.x * static_cast<float>(i), GamePlayLayout::kGrassTopY, 0}});
        // Deep soil below the strip, so a camera that follows a falling rocket sees no sky under it.
        WorldBuild::AddSprite({.name = "Soil",
                               .file = "ground_soil.svg",
                               .size = {kGroundTileSize.x, kGroundTileSize.x * 0.5f},
                               .pivot = {0.5f, 1.0f},
                               .layer = "Background",
                               .order = 9,
                               .position = {0, -kGroundTileSize.y + 0.02f, 0}},
                              &tile.transform());
    }
}

void BuildInstruments(GamePlayParts& parts) {
    GameObject& radar = GameObject::Create("RadarPos");
    radar.transform().SetPosition(
        {0, GamePlayLayout::kCameraAboveRocket - GamePlayLayout::kCameraHalfHeight + kRadarAboveViewBottom, 0});
    parts.radarPos = &radar.transform();
}

// The scenery behind the flight, back to front: the two sky backdrops, the star tiles, the
// planets and the two ground tiles, with the GP_Backgrounds that keeps them endless. The main
// camera gets the parallax its far planets need, and leaves the radar's layer to the radar.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Layers.h"
#include "game/scenery/GP_Backgrounds.h"
#include "game/scenes/gameplay/GamePlayLayout.h"
#include "game/scenes/gameplay/GamePlayParts.h"
#include "game/scenes/kit/SharedLooks.h"
#include "game/scenes/kit/WorldBuild.h"

using namespace engine;

namespace {

// ---- the sky's heights ----
// The camera turns to dusk and then to space as the rocket passes each backdrop's height (its
// boundary). Each backdrop is a gradient between the colours on its two sides, reaching further
// above and below its boundary than the view does around the rocket, so the switch of the colour
// behind it is never seen.
constexpr float kViewAboveRocket = GamePlayLayout::kCameraHalfHeight + GamePlayLayout::kCameraAboveRocket;
constexpr float kViewBelowRocket = GamePlayLayout::kCameraHalfHeight - GamePlayLayout::kCameraAboveRocket;
// Every backdrop reaches this far above its boundary; below it, as far as its gradient fades.
constexpr float kBackdropAbove = 15.0f;
static_assert(kBackdropAbove > kViewAboveRocket, "the view must not reach past a backdrop's top");
struct Backdrop {
    const char* name;
    const char* file;
    float boundary;  // the object's height: where the camera's colour changes
    float fade;      // how far below the boundary the gradient starts
    int order;
    constexpr float bottom() const { return boundary - fade; }
    constexpr float top() const { return boundary + kBackdropAbove; }
};
// clang-format off
constexpr Backdrop kBackdrops[] = {
    {"BGTrans1", "sky_to_dusk.svg",   330.0f, 150.0f, 1},
    {"BGTrans2", "dusk_to_space.svg", 520.0f, 100.0f, 2},
};
// clang-format on
static_assert(kBackdrops[0].fade > kViewBelowRocket && kBackdrops[1].fade > kViewBelowRocket,
              "the view must not reach below a backdrop's bottom");
constexpr float kBackdropWidth = 12.0f;  // wider than the view, which they follow sideways
// Smooth drawings: a small raster stretched over a backdrop looks the same as a full one.
constexpr int kBackdropRasterWidth = 16;
constexpr int kBackdropRasterHeight = 1024;

// ---- stars ----
// Six 360 x 360 tiles, two columns side by side and three rows on top of each other, from the
// top of the evening gradient up. Each tile is two patterns repeated over it, 9 and 12 units
// each (whole numbers of times in 360), so together they repeat only every 36 units.
constexpr float kStarTile = 360.0f;
constexpr float kStarsBottom = kBackdrops[0].top();
struct StarPattern {
    const char* name;
    const char* file;
    float patch;
    int order;
};
// clang-format off
constexpr StarPattern kStarPatterns[] = {
    {"FaintStars",  "stars_faint.svg",   9.0f, 5},
    {"BrightStars", "stars_bright.svg", 12.0f, 6},
};
// clang-format on
// Column 2 stands right of column 1; row 0 is the bottom row.
struct StarTile {
    const char* name;
    int column, row;
};
// clang-format off
constexpr StarTile kStarTiles[] = {
    {"StarBot1", 0, 0}, {"StarBot2", 1, 0},
    {"Stars11",  0, 1}, {"Stars12",  1, 1},
    {"Stars21",  0, 2}, {"Stars22",  1, 2},
};
// clang-format on

// ---- planets ----
// Drawn 4 units across at scale 1; their size (5 to 30 times) and place are drawn when the
// flight starts. They lie 127 to 600 units behind the play plane and drift with the parallax.
struct PlanetLook {
    const char* name;
    const char* file;
    Vector2 size;
};
// clang-format off
constexpr PlanetLook kPlanets[] = {
    {"Planet1", "planet_ringed.svg",    {6.4f, 4.0f}},
    {"Planet2", "planet_cratered.svg",  {4.0f, 4.0f}},
    {"Planet3", "planet_gas_giant.svg", {4.0f, 4.0f}},
    {"Planet4", "planet_icy.svg",       {4.0f, 4.0f}},
};
// clang-format on
// Until the flight's start places them: out of every view.
constexpr Vector3 kPlanetsWaitAt{0.0f, -5000.0f, 600.0f};
// The camera stands 10 units in front of the play plane; far scenery is drawn as seen from there.
constexpr float kParallaxDistance = 10.0f;

void BuildBackdrops(GP_Backgrounds& bg) {
    Transform** slots[] = {&bg.BGTrans1, &bg.BGTrans2};
    for (int i = 0; i < 2; ++i) {
        const Backdrop& b = kBackdrops[i];
        const float height = b.top() - b.bottom();
        SpriteRenderer& sr = WorldBuild::AddSprite({.name = b.name,
                                                    .file = b.file,
                                                    .size = {kBackdropWidth, height},
                                                    .pivot = {0.5f, (b.boundary - b.bottom()) / height},
                                                    .layer = "Background",
                                                    .order = b.order,
                                                    .position = {0, b.boundary, 0}});
        sr.sprite.rasterWidth = kBackdropRasterWidth;
        sr.sprite.rasterHeight = kBackdropRasterHeight;
        *slots[i] = &sr.transform();
    }
}

void BuildStars(GP_Backgrounds& bg) {
    Transform** slots[] = {&bg.StarBot1, &bg.StarBot2, &bg.Stars11, &bg.Stars12, &bg.Stars21, &bg.Stars22};
    for (int i = 0; i < 6; ++i) {
        const StarTile& t = kStarTiles[i];
        GameObject& tile = GameObject::Create(t.name);
        tile.transform().SetPosition({kStarTile * static_cast<float>(t.column),
                                      kStarsBottom + kStarTile * (static_cast<float>(t.row) + 0.5f), 0});
        for (const StarPattern& p : kStarPatterns) {
            SpriteRenderer& sr = WorldBuild::AddSprite(
                {.name = p.name, .file = p.file, .size = {p.patch, p.patch}, .layer = "Background", .order = p.order},
                &tile.transform());
            sr.tilesX = sr.tilesY = static_cast<int>(kStarTile / p.patch);
        }
        *slots[i] = &tile.transform();
    }
}

void BuildPlanets(GP_Backgrounds& bg) {
    Transform** slots[] = {&bg.Planet1, &bg.Planet2, &bg.Planet3, &bg.Planet4};
    for (int i = 0; i < 4; ++i) {
        const PlanetLook& p = kPlanets[i];
        *slots[i] =
            &WorldBuild::AddSprite(
                 {.name = p.name, .file = p.file, .size = p.size, .layer = "Planets", .position = kPlanetsWaitAt})
                 .transform();
    }
}

void BuildGround(GP_Backgrounds& bg) {
    using namespace SharedLooks;
    // Two tiles side by side, the spare to the right of the first.
    Transform** slots[] = {&bg.BG_Ground1, &bg.BG_Ground2};
    for (int i = 0; i < 2; ++i) {
        SpriteRenderer& tile = WorldBuild::AddSprite(
            {.name = i == 0 ? "BG_Ground1" : "BG_Ground2",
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
        *slots[i] = &tile.transform();
    }
}

}  // namespace

void BuildScenery(GamePlayParts& parts) {
    if (parts.camera) {
        parts.camera->parallaxDistance = kParallaxDistance;
        parts.camera->cullingMask &= ~Layers::Mask(Layers::Radar);
    }
    GameObject& host = GameObject::Create("Backgrounds");
    auto& bg = host.AddComponent<GP_Backgrounds>();
    BuildBackdrops(bg);
    BuildStars(bg);
    BuildPlanets(bg);
    BuildGround(bg);
}

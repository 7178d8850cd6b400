#include "game/scenes/gameplay/SceneryLayers.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Layers.h"
#include "game/scenery/GP_Backgrounds.h"

using namespace engine;

namespace {

// ---- the sky's heights ----
// The camera turns to dusk when the rocket passes 330 and to space at 520. Each backdrop is a
// gradient between the colours on its two sides, tall enough to fill the view whenever the
// rocket is near its boundary (the view reaches 3.4 below the rocket and 10.2 above it), so the
// switch of the colour behind it is never seen: the day sky fades to dusk from 180 to 345 and
// dusk to black from 420 to 535.
struct Backdrop {
    const char* name;
    const char* file;
    float boundary;  // the object's height: where the camera's colour changes
    float bottom, top;
    int order;
};
// clang-format off
constexpr Backdrop kBackdrops[] = {
    {"BGTrans1", "sky_to_dusk.svg",   330.0f, 180.0f, 345.0f, 1},
    {"BGTrans2", "dusk_to_space.svg", 520.0f, 420.0f, 535.0f, 2},
};
// clang-format on
constexpr float kBackdropWidth = 12.0f;  // wider than the view, which they follow sideways
// Smooth drawings: a small raster stretched over a backdrop looks the same as a full one.
constexpr int kBackdropRasterWidth = 16;
constexpr int kBackdropRasterHeight = 1024;

// ---- stars ----
// Six 360 x 360 tiles, two columns side by side and three rows on top of each other, from the
// top of the evening gradient up. Each tile is two patterns repeated over it, 9 and 12 units
// each (whole numbers of times in 360), so together they repeat only every 36 units.
constexpr float kStarTile = 360.0f;
constexpr float kStarsBottom = 345.0f;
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
struct StarTile {
    const char* name;
    int column, row;  // column 2 right of column 1; row 0 at the bottom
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
// The camera stands 10 units in front of the play plane; far scenery is drawn as seen from there.
constexpr float kParallaxDistance = 10.0f;

// ---- ground ----
// The ground strip is drawn from its top edge down; its width is the leapfrog step. Its top lies
// at -1.55, the grass line 0.26 lower, where a rocket of a lower restart start stands.
constexpr Vector2 kGroundTileSize{26.417f, 3.3f};
constexpr float kGrassTopY = -1.55f;

SpriteRenderer& AddSprite(const std::string& name, Transform* parent, Vector3 localPosition, const char* file,
                          Vector2 size, Vector2 pivot, const char* layer, int order) {
    GameObject& o = GameObject::Create(name, parent);
    o.transform().SetLocalPosition(localPosition);
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite.file = file;
    sr.sprite.size = size;
    sr.sprite.pivot = pivot;
    sr.sortingLayerName = layer;
    sr.sortingOrder = order;
    return sr;
}

void BuildBackdrops(GP_Backgrounds& bg) {
    Transform** slots[] = {&bg.BGTrans1, &bg.BGTrans2};
    for (int i = 0; i < 2; ++i) {
        const Backdrop& b = kBackdrops[i];
        const float height = b.top - b.bottom;
        SpriteRenderer& sr = AddSprite(b.name, nullptr, {0, b.boundary, 0}, b.file, {kBackdropWidth, height},
                                       {0.5f, (b.boundary - b.bottom) / height}, "Background", b.order);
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
            SpriteRenderer& sr = AddSprite(p.name, &tile.transform(), {}, p.file, {p.patch, p.patch}, {0.5f, 0.5f},
                                           "Background", p.order);
            sr.tilesX = sr.tilesY = static_cast<int>(kStarTile / p.patch);
        }
        *slots[i] = &tile.transform();
    }
}

void BuildPlanets(GP_Backgrounds& bg) {
    Transform** slots[] = {&bg.Planet1, &bg.Planet2, &bg.Planet3, &bg.Planet4};
    for (int i = 0; i < 4; ++i) {
        const PlanetLook& p = kPlanets[i];
        // Out of every view until the flight's start places it.
        *slots[i] =
            &AddSprite(p.name, nullptr, {0, -5000, 600}, p.file, p.size, {0.5f, 0.5f}, "Planets", 0).transform();
    }
}

void BuildGround(GP_Backgrounds& bg) {
    // Two tiles side by side, the spare to the right of the first.
    Transform** slots[] = {&bg.BG_Ground1, &bg.BG_Ground2};
    for (int i = 0; i < 2; ++i) {
        SpriteRenderer& tile = AddSprite(i == 0 ? "BG_Ground1" : "BG_Ground2", nullptr,
                                         {kGroundTileSize.x * static_cast<float>(i), kGrassTopY, 0}, "ground.svg",
                                         kGroundTileSize, {0.5f, 1.0f}, "Background", 10);
        // Deep soil below the strip, so a camera that follows a falling rocket sees no sky under it.
        AddSprite("Soil", &tile.transform(), {0, -kGroundTileSize.y + 0.02f, 0}, "ground_soil.svg",
                  {kGroundTileSize.x, kGroundTileSize.x * 0.5f}, {0.5f, 1.0f}, "Background", 9);
        *slots[i] = &tile.transform();
    }
}

}  // namespace

GP_Backgrounds& BuildSceneryLayers(Camera* mainCamera) {
    if (mainCamera) {
        mainCamera->parallaxDistance = kParallaxDistance;
        mainCamera->cullingMask &= ~Layers::Mask(Layers::Radar);
    }
    GameObject& host = GameObject::Create("Backgrounds");
    auto& bg = host.AddComponent<GP_Backgrounds>();
    BuildBackdrops(bg);
    BuildStars(bg);
    BuildPlanets(bg);
    BuildGround(bg);
    return bg;
}

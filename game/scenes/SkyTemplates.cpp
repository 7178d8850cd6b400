/*
 * Turns tables of constant looks into object templates for the sky's enemies, clouds, black holes
 * and bonuses. An indexed function takes its row through Pick, Named finds one by its name, and
 * both end in Make, which wraps the row in a callback. When a template builds, that callback adds
 * the sprite, body, collider, sound source and behaviour to the new object. The callback keeps a
 * reference to its row, which works because the rows are constants that live as long as the
 * program. The dust puff has a template of its own, which rows with leavesDust set hand to their
 * behaviour.
 */
#include "game/scenes/SkyTemplates.h"

#include <span>
#include <string>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/world/GP_DustPuff.h"
#include "game/world/GP_SpawnedObjects.h"

using engine::GameObject;
using engine::ObjectTemplate;
using engine::Vector2;

namespace {

// The drawings are authored at about 100 SVG units per world unit.
constexpr float kSvgUnitsPerWorldUnit = 100.0f;

// Make branches on this: Circle gets a circle collider, anything else a box.
enum class Shape { Box, Circle };

// How one kind of sky object looks and touches. Sizes and offsets are in SVG units of its
// drawing (y down, as drawn), converted when the template builds.
struct SkyLook {
    // Also the key Named compares, so it has to differ across the tables Named walks; the first
    // match wins.
    const char* name;
    const char* sprite;
    // Gives the sprite's world size, {120, 90} becoming 1.2 by 0.9, and its middle is the origin
    // for the collider's offset.
    Vector2 drawing;  // the drawing's view box
    const char* layer;
    // No two rows of one layer share a number, so overlapping objects of different looks keep a
    // fixed drawing order.
    int order;
    bool drawnFacingAway;  // drawn facing +x but flies towards -x when unmirrored
    Shape shape;
    Vector2 hitSize;    // box size, or (diameter, unused) for a circle
    Vector2 hitCentre;  // where the touchable part of the drawing is centred
    // Empty leaves the object untagged. Make reads the first character, so this must not be null.
    const char* tag;
    const char* sound;  // AudioLibrary name; an unknown name is a silent object
    bool leavesDust;    // enemies leave a dust puff where they are struck
};

// Birds, planes and aliens are drawn facing +x and fly that way. Blimps are drawn nose to +x
// too, but their forward speed is negative: drawn mirrored, they fly nose first.
// clang-format off
const SkyLook kBirds[] = {
    {"Enemy_Bird1", "bird_0.svg", {120, 90}, "Enemies", 10, false, Shape::Box, {84, 58}, {62, 50}, Tags::Enemy,
     "hit_bird", true},
    {"Enemy_Bird2", "bird_1.svg", {130, 90}, "Enemies", 11, false, Shape::Box, {96, 46}, {66, 50}, Tags::Enemy,
     "hit_bird", true},
};
// The circle covers y 6 to 114 of a drawing 170 tall, so the lowest 56 units can't be touched.
const SkyLook kBalloons[] = {
    {"Enemy_HotAirBalloon1", "balloon_0.svg", {120, 170}, "Enemies", 20, false, Shape::Circle, {108, 0}, {60, 60},
     Tags::Enemy, "hit_balloon", true},
    {"Enemy_HotAirBalloon2", "balloon_1.svg", {120, 170}, "Enemies", 21, false, Shape::Circle, {108, 0}, {60, 60},
     Tags::Enemy, "hit_balloon", true},
    {"Enemy_HotAirBalloon3", "balloon_2.svg", {120, 170}, "Enemies", 22, false, Shape::Circle, {108, 0}, {60, 60},
     Tags::Enemy, "hit_balloon", true},
};
// The hit centre is 10 units right of the drawing's middle. Give it as drawn: Make mirrors it for
// these rows.
const SkyLook kBlimps[] = {
    {"Enemy_Blimp1", "blimp_0.svg", {260, 110}, "Enemies", 30, true, Shape::Box, {200, 66}, {140, 50}, Tags::Enemy,
     "hit_balloon", true},
    {"Enemy_Blimp2", "blimp_1.svg", {260, 110}, "Enemies", 31, true, Shape::Box, {200, 66}, {140, 50}, Tags::Enemy,
     "hit_balloon", true},
};
const SkyLook kAirplanes[] = {
    {"Enemy_MGreenAirplane", "airplane_0.svg", {220, 100}, "Enemies", 40, false, Shape::Box, {176, 40}, {112, 51},
     Tags::Enemy, "hit_metal", true},
    {"Enemy_MBlueAirplane", "airplane_1.svg", {220, 100}, "Enemies", 41, false, Shape::Box, {176, 40}, {112, 51},
     Tags::Enemy, "hit_metal", true},
};
// Both boxes are centred on the drawing, so the offset is zero; the rows' boxes differ only in
// height, 44 against 50.
const SkyLook kSatellites[] = {
    {"Enemy_Satellite1", "satellite_0.svg", {200, 120}, "Enemies", 50, false, Shape::Box, {180, 44}, {100, 60},
     Tags::Enemy, "hit_metal", true},
    {"Enemy_Satellite2", "satellite_1.svg", {200, 120}, "Enemies", 51, false, Shape::Box, {180, 50}, {100, 60},
     Tags::Enemy, "hit_metal", true},
};
const SkyLook kAsteroidsBig[] = {
    {"Enemy_Asteroid_11", "asteroid_big_0.svg", {140, 140}, "Enemies", 60, false, Shape::Circle, {118, 0}, {70, 70},
     Tags::Enemy, "hit_rock", true},
    {"Enemy_Asteroid_12", "asteroid_big_1.svg", {140, 140}, "Enemies", 61, false, Shape::Circle, {118, 0}, {70, 70},
     Tags::Enemy, "hit_rock", true},
};
// Sorting orders carry on from the big asteroids' 60 and 61, so a row added there needs a number
// not taken here.
const SkyLook kAsteroidsSmall[] = {
    {"Enemy_Asteroid_21", "asteroid_small_0.svg", {80, 80}, "Enemies", 62, false, Shape::Circle, {66, 0}, {40, 40},
     Tags::Enemy, "hit_rock", true},
    {"Enemy_Asteroid_22", "asteroid_small_1.svg", {80, 80}, "Enemies", 63, false, Shape::Circle, {66, 0}, {40, 40},
     Tags::Enemy, "hit_rock", true},
};
// Indices and sprite numbers count from 0 but names from 1: index 0 is Enemy_Alien1 with
// alien_0.svg.
const SkyLook kAliens[] = {
    {"Enemy_Alien1", "alien_0.svg", {160, 110}, "Enemies", 70, false, Shape::Box, {140, 60}, {80, 58}, Tags::Enemy,
     "hit_alien", true},
    {"Enemy_Alien2", "alien_1.svg", {120, 120}, "Enemies", 71, false, Shape::Box, {90, 96}, {60, 60}, Tags::Enemy,
     "hit_alien", true},
    {"Enemy_Alien3", "alien_2.svg", {110, 120}, "Enemies", 72, false, Shape::Box, {84, 90}, {55, 66}, Tags::Enemy,
     "hit_alien", true},
    {"Enemy_Alien4", "alien_3.svg", {150, 140}, "Enemies", 73, false, Shape::Box, {130, 70}, {75, 56}, Tags::Enemy,
     "hit_alien", true},
    {"Enemy_Alien5", "alien_4.svg", {140, 100}, "Enemies", 74, false, Shape::Box, {116, 70}, {70, 54}, Tags::Enemy,
     "hit_alien", true},
    {"Enemy_Alien6", "alien_5.svg", {150, 100}, "Enemies", 75, false, Shape::Box, {110, 70}, {75, 50}, Tags::Enemy,
     "hit_alien", true},
    {"Enemy_Alien7", "alien_6.svg", {160, 90}, "Enemies", 76, false, Shape::Box, {130, 56}, {84, 45}, Tags::Enemy,
     "hit_alien", true},
    {"Enemy_Alien8", "alien_7.svg", {110, 140}, "Enemies", 77, false, Shape::Box, {88, 100}, {55, 60}, Tags::Enemy,
     "hit_alien", true},
    {"Enemy_Alien9", "alien_8.svg", {120, 140}, "Enemies", 78, false, Shape::Box, {96, 110}, {60, 72}, Tags::Enemy,
     "hit_alien", true},
};

// White clouds carry no tag: the rocket passes through them; they still need a collider so the
// play-field boundary sees them leave.
const SkyLook kWhiteClouds[] = {
    {"Cloud1", "cloud_white_0.svg", {248, 142}, "Clouds", 0, false, Shape::Box, {248, 142}, {124, 71}, "", "", false},
    {"Cloud2", "cloud_white_1.svg", {320, 108}, "Clouds", 1, false, Shape::Box, {320, 108}, {160, 54}, "", "", false},
    {"Cloud3", "cloud_white_2.svg", {196, 154}, "Clouds", 2, false, Shape::Box, {196, 154}, {98, 77}, "", "", false},
    {"Cloud4", "cloud_white_3.svg", {272, 132}, "Clouds", 3, false, Shape::Box, {272, 132}, {136, 66}, "", "", false},
    {"Cloud5", "cloud_white_4.svg", {168, 96}, "Clouds", 4, false, Shape::Box, {168, 96}, {84, 48}, "", "", false},
    {"Cloud6", "cloud_white_5.svg", {350, 170}, "Clouds", 5, false, Shape::Box, {350, 170}, {175, 85}, "", "",
     false},
    {"Cloud7", "cloud_white_6.svg", {268, 92}, "Clouds", 6, false, Shape::Box, {268, 92}, {134, 46}, "", "", false},
};
// Unlike the white clouds, whose boxes fill the drawing, these are touched only in a band:
// BCloud1's box spans y 46 to 146 of 202.
const SkyLook kBlackClouds[] = {
    {"BCloud1", "cloud_black_0.svg", {272, 202}, "Clouds", 10, false, Shape::Box, {240, 100}, {136, 96},
     Tags::BlackCloud, "", false},
    {"BCloud2", "cloud_black_1.svg", {276, 181}, "Clouds", 11, false, Shape::Box, {244, 90}, {138, 80},
     Tags::BlackCloud, "", false},
    {"BCloud3", "cloud_black_2.svg", {222, 186}, "Clouds", 12, false, Shape::Box, {190, 96}, {111, 84},
     Tags::BlackCloud, "", false},
};
// The pull is felt over the dark core, not the faint halo around it.
const SkyLook kBlackHoles[] = {
    {"BlackHole1", "black_hole_0.svg", {240, 240}, "Clouds", 20, false, Shape::Circle, {180, 0}, {120, 120},
     Tags::BlackHole, "", false},
    {"BlackHole2", "black_hole_1.svg", {240, 240}, "Clouds", 21, false, Shape::Circle, {180, 0}, {120, 120},
     Tags::BlackHole, "", false},
    {"BlackHole3", "black_hole_2.svg", {240, 240}, "Clouds", 22, false, Shape::Circle, {180, 0}, {120, 120},
     Tags::BlackHole, "", false},
};

// The three bonuses are single rows outside the tables Named walks, so only their own functions
// give them.
const SkyLook kFuel{"Bonus_Fuel", "fuel.svg", {80, 90}, "Bonus", 0, false, Shape::Box, {70, 80}, {40, 47},
                    Tags::Fuel, "fuel", false};
const SkyLook kRepair{"Bonus_Health", "repair.svg", {88, 80}, "Bonus", 1, false, Shape::Box, {80, 64}, {44, 44},
                      Tags::Health, "repair", false};
const SkyLook kCoin{"Bonus_Coin", "coin.svg", {80, 80}, "Bonus", 2, false, Shape::Circle, {72, 0}, {40, 40},
                    Tags::Coin, "coin", false};
// clang-format on

// From the drawing's y-down units about its centre to world units about the object's origin.
Vector2 WorldOffset(const SkyLook& look) {
    // For Enemy_Bird1 the hit centre (62, 50) lies 2 right of and 5 below the middle (60, 45),
    // giving (0.02, -0.05). The y terms are subtracted the other way round because y grows
    // downwards in the drawing and upwards in the world.
    return {(look.hitCentre.x - look.drawing.x * 0.5f) / kSvgUnitsPerWorldUnit,
            (look.drawing.y * 0.5f - look.hitCentre.y) / kSvgUnitsPerWorldUnit};
}

// The look is captured by reference, so it must outlive the template: pass a table row or a
// constant, not a temporary. The floating text is captured by value, and by default it is empty.
ObjectTemplate Make(const SkyLook& look, ObjectTemplate floatingText = {}) {
    return {look.name, [&look, floatingText](GameObject& o) {
                if (look.tag[0] != '\0') o.SetTag(look.tag);

                auto& sprite = o.AddComponent<engine::SpriteRenderer>();
                sprite.sprite.file = look.sprite;
                sprite.sprite.size = look.drawing / kSvgUnitsPerWorldUnit;
                sprite.sortingLayerName = look.layer;
                sprite.sortingOrder = look.order;
                // Mirrors the picture only; the collider's offset has to be mirrored separately
                // below.
                sprite.flipX = look.drawnFacingAway;

                // Moved only by the velocity its behaviour sets each step; nothing else pulls on it.
                auto& body = o.AddComponent<engine::Rigidbody2D>();
                body.SetGravityScale(0.0f);
                // With no drag, a spin given to the body doesn't die away.
                body.angularDrag = 0.0f;
                body.interpolate = true;

                Vector2 offset = WorldOffset(look);
                // Enemy_Blimp1's offset (0.1, 0.05) becomes (-0.1, 0.05). The box itself is
                // symmetric, so its size needs no change.
                if (look.drawnFacingAway) offset.x = -offset.x;  // the touchable part flips with the drawing
                if (look.shape == Shape::Circle) {
                    auto& c = o.AddComponent<engine::CircleCollider2D>();
                    // hitSize.x is a diameter: a balloon's 108 gives a radius of 0.54.
                    c.radius = look.hitSize.x * 0.5f / kSvgUnitsPerWorldUnit;
                    c.offset = offset;
                } else {
                    auto& c = o.AddComponent<engine::BoxCollider2D>();
                    c.size = look.hitSize / kSvgUnitsPerWorldUnit;
                    c.offset = offset;
                }

                // Silent looks get a source too, so each object built here has one.
                o.AddComponent<engine::AudioSource>();
                // Added after the sprite, body, collider and source, so those are already on the
                // object. Its fields are filled only once AddComponent has returned.
                auto& spawned = o.AddComponent<GP_SpawnedObjects>();
                if (look.sound[0] != '\0') spawned.audio_Sound = engine::AudioLibrary::Get(look.sound);
                if (look.leavesDust) spawned.dustCloud = SkyTemplates::DustCloud();
                // The captured template is const inside this callback, so it is copied and not
                // moved, and the next object built gets it as well.
                spawned.FloatingTextPrefab = floatingText;
            }};
}

// N is deduced from the array, so a table can gain or lose rows without a count to update.
template <size_t N>
ObjectTemplate Pick(const SkyLook (&looks)[N], int index) {
    // Clamps the index to the table: for the two birds, -3 gives 0 and 7 gives 1. The sign is
    // tested before the cast, since -1 as a size_t is huge and would pick the last row.
    const size_t i = index < 0 ? 0 : (static_cast<size_t>(index) < N ? static_cast<size_t>(index) : N - 1);
    return Make(looks[i]);
}

}  // namespace

namespace SkyTemplates {

ObjectTemplate Bird(int index) { return Pick(kBirds, index); }
ObjectTemplate HotAirBalloon(int index) { return Pick(kBalloons, index); }
ObjectTemplate Blimp(int index) { return Pick(kBlimps, index); }
ObjectTemplate Airplane(int index) { return Pick(kAirplanes, index); }
ObjectTemplate Satellite(int index) { return Pick(kSatellites, index); }
ObjectTemplate AsteroidBig(int index) { return Pick(kAsteroidsBig, index); }
ObjectTemplate AsteroidSmall(int index) { return Pick(kAsteroidsSmall, index); }
ObjectTemplate Alien(int index) { return Pick(kAliens, index); }

ObjectTemplate WhiteCloud(int index) { return Pick(kWhiteClouds, index); }
ObjectTemplate BlackCloud(int index) { return Pick(kBlackClouds, index); }
ObjectTemplate BlackHole(int index) { return Pick(kBlackHoles, index); }

// The match is exact, upper and lower case included. A new table must be added to this list or its
// names won't be found.
ObjectTemplate Named(const std::string& name) {
    for (std::span<const SkyLook> looks :
         {std::span<const SkyLook>(kBirds), std::span<const SkyLook>(kBalloons), std::span<const SkyLook>(kBlimps),
          std::span<const SkyLook>(kAirplanes), std::span<const SkyLook>(kSatellites),
          std::span<const SkyLook>(kAsteroidsBig), std::span<const SkyLook>(kAsteroidsSmall),
          std::span<const SkyLook>(kAliens), std::span<const SkyLook>(kWhiteClouds),
          std::span<const SkyLook>(kBlackClouds), std::span<const SkyLook>(kBlackHoles)})
        for (const SkyLook& look : looks)
            if (name == look.name) return Make(look);
    // Reached when no row matched; the empty template is the only sign of that.
    return {};
}

ObjectTemplate FuelBonus() { return Make(kFuel); }
ObjectTemplate RepairBonus() { return Make(kRepair); }
ObjectTemplate CoinBonus(ObjectTemplate floatingText) { return Make(kCoin, std::move(floatingText)); }

// The puff has no body, collider or tag: it is a picture and its own behaviour.
ObjectTemplate DustCloud() {
    return {"DustCloud", [](GameObject& o) {
                auto& sprite = o.AddComponent<engine::SpriteRenderer>();
                sprite.sprite.file = "dust_puff.svg";
                // 80 / 100 * 1.6 makes the puff 1.28 world units square.
                sprite.sprite.size = Vector2{80, 80} / kSvgUnitsPerWorldUnit * 1.6f;
                sprite.sortingLayerName = "Effects";
                sprite.color.a = 0.9f;
                o.AddComponent<GP_DustPuff>();
            }};
}

}  // namespace SkyTemplates

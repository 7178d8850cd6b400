/*
 * Builds small scenes of sprites and a camera and checks the list of draws RenderSystem collects
 * from them, without creating a window or reading back pixels. A fixture sets up an empty world, a
 * portrait screen and one camera, and its helpers create sprites and then look at the collected
 * list by name or by renderer. Expected positions come from the camera's and transforms' own
 * mapping, or from plain arithmetic at 96 pixels per unit. World, Screen and SortingLayers are
 * global state, so each fixture test starts by setting them again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// The 1080 x 1920 screen and the camera's default size fix the numbers used below: the view is 20
// units tall, so a unit is 1920 / 20 = 96 pixels and the width is 1080 / 96 = 11.25 units.
class DrawListTest : public ::testing::Test {
protected:
    // Must stay callable more than once in a test: the corner test runs it for each case, and it
    // points camera at the newly created component each time.
    void SetUp() override {
        World::Reset();
        Screen::SetDrawableSize(1080, 1920, 1.0f);
        SortingLayers::Define({"Background", "Planets", "Clouds", "Default", "Bonus", "Enemies", "Player", "Effects"});
        GameObject& c = GameObject::Create("camera");
        c.transform().SetPosition({0, 0, -10});
        camera = &c.AddComponent<Camera>();
    }
    void TearDown() override { World::Reset(); }

    // The sprite is one unit square with its pivot in the middle. The position is local, so with a
    // parent it is moved and scaled by the parent's transform.
    SpriteRenderer& MakeSprite(const std::string& name, Vector3 position = {}, Transform* parent = nullptr) {
        GameObject& o = GameObject::Create(name, parent);
        o.transform().SetLocalPosition(position);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = {"thing.svg", {1, 1}, {0.5f, 0.5f}};
        return r;
    }
    // Keeps the order of the list, so comparing the result checks what is drawn and also what
    // covers what.
    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (const SpriteDraw& d : RenderSystem::CollectDrawList()) names.push_back(d.renderer->gameObject().name());
        return names;
    }
    // Gives the first draw of the renderer, or null if it was left out. The pointer leads into the
    // collected list, so ask again after moving the camera or changing the scene.
    const SpriteDraw* DrawOf(const SpriteRenderer& r) {
        for (const SpriteDraw& d : RenderSystem::CollectDrawList())
            if (d.renderer == &r) return &d;
        return nullptr;
    }
    // Where a world point lands in SDL's top-left pixel space.
    Vector2 Pixel(Vector3 world) {
        Vector3 s = camera->WorldToScreenPoint(world);
        // Screen points count y upwards and the draws count it downwards. With the camera at the
        // origin, world y = 3 is screen y 960 + 288 = 1248, which becomes 1920 - 1248 = 672.
        return {s.x, static_cast<float>(Screen::height()) - s.y};
    }

    Camera* camera = nullptr;
};

TEST(SortingLayersTest, DefaultAlwaysExistsAndUnknownNamesDrawWithIt) {
    SortingLayers::Define({"Back", "Front"});
    // A definition without "Default" gets it put in front, which shifts the given names up by one:
    // "Front" is 2, not 1.
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default", "Back", "Front"}));
    EXPECT_EQ(SortingLayers::Order("Front"), 2);
    EXPECT_EQ(SortingLayers::Order("nonsense"), 0);
    // When "Default" is in the list it keeps the place it was given, and unknown names follow it
    // there, from 0 to 1.
    SortingLayers::Define({"Background", "Default", "Player"});
    EXPECT_EQ(SortingLayers::Order("nonsense"), 1);
    EXPECT_EQ(SortingLayers::Order("Player"), 2);
}

TEST_F(DrawListTest, SortedByLayerThenOrderThenCreation) {
    struct Wanted {
        const char* name;
        const char* layer;
        int order;
    };
    // Created in this order; expected draw order is back to front.
    const Wanted wanted[] = {
        {"player", "Player", 0},     {"sky", "Background", 5},      {"cloudHigh", "Clouds", 3},
        {"cloudA", "Clouds", -1},    {"cloudB", "Clouds", -1},      {"unknownLayer", "NoSuchLayer", 0},
        {"effect", "Effects", -100}, {"skyBack", "Background", -5}, {"defaultLayer", "Default", 1},
    };
    for (const Wanted& s : wanted) {
        auto& r = MakeSprite(s.name);
        r.sortingLayerName = s.layer;
        r.sortingOrder = s.order;
    }
    // The layer outweighs the order: "effect" comes last in spite of its -100. cloudA and cloudB
    // tie on both and keep their creation order. The unknown layer counts as Default, where order
    // 0 goes before defaultLayer's 1.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"skyBack", "sky", "cloudA", "cloudB", "cloudHigh", "unknownLayer",
                                                      "defaultLayer", "player", "effect"}));
}

TEST_F(DrawListTest, WithinAnOrderFartherSpritesDrawFirst) {
    // Planets at random depths in one layer and order: the nearer one covers the farther one.
    auto& nearer = MakeSprite("nearer", {0, 0, 127});
    auto& farther = MakeSprite("farther", {0, 0, 600});
    MakeSprite("flat", {0, 0, 0});
    for (SpriteRenderer* r : {&nearer, &farther}) r->sortingLayerName = "Planets";
    // The nearer planet was created first, so creation order alone would give the opposite result
    // for the two. "flat" stays in Default, a later layer than Planets.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"farther", "nearer", "flat"}));
}

TEST_F(DrawListTest, HiddenRenderersAreLeftOut) {
    MakeSprite("visible");
    MakeSprite("transparent").color.a = 0.0f;
    MakeSprite("nearlyTransparent").color.a = 0.001f;  // rounds to no alpha at all
    // On a scale of 0 to 255 this is about 5, so it still shows, while the 0.001 above is about a
    // quarter of a step.
    MakeSprite("faint").color.a = 0.02f;
    MakeSprite("disabled").SetEnabled(false);
    MakeSprite("inactive").gameObject().SetActive(false);
    GameObject& parent = GameObject::Create("parent");
    MakeSprite("childOfInactive", {}, &parent.transform());
    // Switched off after the child was made: the child's own active flag is untouched, yet it must
    // disappear with its parent.
    parent.SetActive(false);
    MakeSprite("noSprite").sprite.file.clear();
    // One axis of zero is enough to leave nothing to draw.
    MakeSprite("zeroScale").transform().SetLocalScale({0, 1, 1});
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"visible", "faint"}));

    parent.SetActive(true);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"visible", "faint", "childOfInactive"}));
}

TEST_F(DrawListTest, CornersLandWhereTheTransformPutsThem) {
    // Every way of turning, mirroring and scaling a sprite must put its corners where the
    // transform maps them; flipX mirrors the drawing about its pivot on top of that.
    struct Case {
        const char* what;
        Vector3 euler;
        Vector3 scale;
        bool flipX;
        // True when the mirrorings add up to an odd number. A half turn about x or y, a negative
        // scale and flipX each count as one, so flipX on a sprite turned 180 about y gives false.
        bool mirrored;
    };
    const Case cases[] = {
        {"plain", {0, 0, 0}, {1, 1, 1}, false, false},
        {"turned 30", {0, 0, 30}, {1, 1, 1}, false, false},
        {"turned 200", {0, 0, 200}, {1.5f, 0.5f, 1}, false, false},
        {"mirrored about y", {0, 180, 0}, {1, 1, 1}, false, true},
        {"mirrored and turned", {0, 180, 35}, {1, 1, 1}, false, true},
        {"mirrored and turned past 90", {0, 180, 120}, {1, 1, 1}, false, true},
        {"flipX", {0, 0, 0}, {1, 1, 1}, true, true},
        {"flipX undoes the mirror", {0, 180, 10}, {1, 1, 1}, true, false},
        {"negative x scale", {0, 0, 15}, {-2, 1, 1}, false, true},
        {"upside down by x", {180, 0, 0}, {1, 1, 1}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::Reset();
        SetUp();
        GameObject& parent = GameObject::Create("parent");
        parent.transform().SetPosition({1, -2, 0});
        parent.transform().SetLocalScale({2, 2, 1});
        auto& r = MakeSprite("s", {0.5f, 1, 0}, &parent.transform());
        r.sprite.size = {2, 1};
        // An off-centre pivot tells mirroring about the pivot apart from mirroring about the
        // middle of the sprite, which would look the same with a centred one.
        r.sprite.pivot = {0.25f, 0.1f};
        r.flipX = c.flipX;
        r.transform().SetLocalEulerAngles(c.euler);
        r.transform().SetLocalScale(c.scale);
        const SpriteDraw* d = DrawOf(r);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->mirrored, c.mirrored);
        // Corners are fractions of the sprite with y upwards. The last one is the pivot itself,
        // which flipX must leave in place.
        for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{0.25f, 0.1f}}) {
            // flipX mirrors the drawing about its pivot, as a negative x scale would.
            float across = corner.x - r.sprite.pivot.x;
            if (c.flipX) across = -across;
            // For corner (1, 0) this is (0.75 * 2, -0.1 * 1) = (1.5, -0.1), and with flipX (-1.5,
            // -0.1).
            Vector3 local{across * r.sprite.size.x, (corner.y - r.sprite.pivot.y) * r.sprite.size.y, 0};
            Vector2 expected = Pixel(r.transform().TransformPoint(local));
            Vector2 got = d->PixelOf(corner);
            EXPECT_NEAR(got.x, expected.x, 0.05f) << "corner " << corner.x << "," << corner.y;
            EXPECT_NEAR(got.y, expected.y, 0.05f) << "corner " << corner.x << "," << corner.y;
        }
    }
}

TEST_F(DrawListTest, SpritesWhollyOutsideTheViewAreCulled) {
    // The view is 11.25 x 20 units around the camera; the sprites are 4 x 0.2.
    camera->transform().SetPosition({10, 50, -10});
    struct Case {
        const char* name;
        Vector3 position;
        bool drawn;
    };
    // A sprite reaches 2 units sideways from its centre, so 1.5 past the left edge leaves half a
    // unit showing and 2.2 leaves none. The top edge is at y = 60: a centre at 60.05 still has its
    // lower edge at 59.95.
    const Case cases[] = {
        {"centre", {10, 50, 0}, true},
        {"pokesInLeft", {10 - 5.625f - 1.5f, 50, 0}, true},
        {"pastLeft", {10 - 5.625f - 2.2f, 50, 0}, false},
        {"pokesInTop", {10, 60.05f, 0}, true},
        {"pastTop", {10, 62.1f, 0}, false},
        {"farBelow", {10, 0, 0}, false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        MakeSprite(c.name, c.position).sprite.size = {4, 0.2f};
        // Layer, order and depth are the same for all of them, so the drawn ones come out in
        // creation order.
        if (c.drawn) expected.push_back(c.name);
    }
    EXPECT_EQ(DrawnNames(), expected);
}

TEST_F(DrawListTest, AnInterpolatedBodyIsDrawnAtItsInterpolatedPose) {
    auto& r = MakeSprite("rocket");
    auto& body = r.gameObject().AddComponent<Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.interpolate = true;
    body.SetVelocity({0, 100});
    body.SetAngularVelocity(900);
    World::RunFrame(0.02f);
    World::RunFrame(0.01f);
    Vector2 drawn = body.RenderPosition();
    // Makes sure the drawn and the simulated position really differ, by more than 48 pixels. If
    // they agreed, the checks below would pass without interpolation too.
    ASSERT_GT(std::fabs(drawn.y - body.position().y), 0.5f);
    const SpriteDraw* d = DrawOf(r);
    ASSERT_NE(d, nullptr);
    Vector2 expected = Pixel({drawn.x, drawn.y, 0});
    EXPECT_NEAR(d->PixelOf(r.sprite.pivot).y, expected.y, 0.01f);
    // The sign turns round because y points down in pixel space.
    EXPECT_NEAR(d->angle, -body.RenderRotation(), 0.01f);

    // A camera locked to the same body keeps it at the middle of the view.
    camera->interpolateWith = &body;
    // The camera is placed at the simulated position, not the drawn one. Only interpolateWith
    // closes the gap between them; without it the sprite would be off the middle by that distance.
    camera->transform().SetPosition({body.position().x, body.position().y, -10});
    d = DrawOf(r);
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->PixelOf(r.sprite.pivot).x, 540.0f, 0.01f);
    EXPECT_NEAR(d->PixelOf(r.sprite.pivot).y, 960.0f, 0.01f);
}

TEST_F(DrawListTest, FarAwaySpritesDrawWhereTheyAre) {
    // Scenery lives hundreds of units from the start: single precision still places it to a
    // fraction of a pixel there, and the culling keeps what is in view.
    struct Case {
        Vector3 camera;
        Vector3 sprite;
    };
    // The sprites are 3 to 5 units from their camera, inside the half view of 5.625 x 10, so they
    // must survive the culling.
    const Case cases[] = {{{480, 1290, -10}, {481, 1293, 0}}, {{-499, 1300, -10}, {-502, 1296, 0}}};
    for (const Case& c : cases) {
        camera->transform().SetPosition(c.camera);
        auto& r = MakeSprite("far", c.sprite);
        const SpriteDraw* d = DrawOf(r);
        ASSERT_NE(d, nullptr);
        Vector2 expected = Pixel(c.sprite);
        EXPECT_NEAR(d->PixelOf(r.sprite.pivot).x, expected.x, 0.05f);
        EXPECT_NEAR(d->PixelOf(r.sprite.pivot).y, expected.y, 0.05f);
        World::Destroy(r.gameObject());
        World::RunFrame(0.0f);
    }
}

TEST_F(DrawListTest, ATiledSpriteDrawsOnlyTheRepeatsInView) {
    // A 360 x 360 area of 30 x 30 repeats, 12 units each, its centre far off to the side and up:
    // the view (11.25 x 20) sees two columns and three rows of it at most.
    auto& r = MakeSprite("stars", {-500, 1180, 0});
    r.sprite.size = {12, 12};
    r.tilesX = 30;
    r.tilesY = 30;
    EXPECT_FLOAT_EQ(r.WorldSize().x, 360.0f);
    camera->transform().SetPosition({-650, 1300, -10});
    const auto& list = RenderSystem::CollectDrawList();
    ASSERT_FALSE(list.empty());
    // Drawing the area whole would take 30 * 30 = 900 entries.
    EXPECT_LE(list.size(), 6u);
    // Each repeat sits on the 12-unit grid of the area, whose left edge is at -680.
    for (const SpriteDraw& d : list) {
        EXPECT_NEAR(d.w, 12.0f * 96.0f, 0.05f);  // 96 pixels per unit
        Vector2 centre = d.PixelOf({0.5f, 0.5f});
        float worldX = -650.0f + (centre.x - 540.0f) / 96.0f;
        // Column centres lie half a repeat, 6 units, in from each left edge. A centre at pixel 540
        // is world x -650, and (-650 + 680 - 6) / 12 = 2, a whole column.
        float column = (worldX + 680.0f - 6.0f) / 12.0f;
        EXPECT_NEAR(column, std::round(column), 1e-3f);
    }
    // Past the area's edge nothing is drawn; inside it the view is always covered.
    camera->transform().SetPosition({-320 + 6, 1300, -10});
    // The area ends at x = -320 and the view now begins at -314 - 5.625 = -319.625, just beyond
    // it.
    EXPECT_TRUE(RenderSystem::CollectDrawList().empty());
    for (float x : {-679.0f, -500.0f, -321.0f})
        for (float y : {1001.0f, 1180.0f, 1359.0f}) {
            camera->transform().SetPosition({x, y, -10});
            // Adds up the screen area of the draws, each clipped to the screen. A gap between
            // repeats would lower the sum and an overlap would raise it.
            float covered = 0.0f;
            for (const SpriteDraw& d : RenderSystem::CollectDrawList()) {
                float x0 = std::max(d.x, 0.0f), x1 = std::min(d.x + d.w, 1080.0f);
                float y0 = std::max(d.y, 0.0f), y1 = std::min(d.y + d.h, 1920.0f);
                if (x1 > x0 && y1 > y0) covered += (x1 - x0) * (y1 - y0);
            }
            // The part of the view that lies over the area, in pixels. At (-679, 1001) it is 6.625
            // units wide and 11 tall, which makes 72.875 * 9216 = 671616.
            float inside = (std::min(x + 5.625f, -320.0f) - std::max(x - 5.625f, -680.0f)) *
                           (std::min(y + 10.0f, 1360.0f) - std::max(y - 10.0f, 1000.0f)) * 96.0f * 96.0f;
            EXPECT_NEAR(covered, inside, inside * 1e-3f) << x << "," << y;
        }
}

TEST_F(DrawListTest, TheCullingMaskPicksTheLayersACameraDraws) {
    MakeSprite("plain");
    auto& radar = MakeSprite("radar");
    radar.gameObject().SetLayer(5);
    // Bit n of the mask stands for object layer n, which is separate from the sorting layer: this
    // clears only bit 5.
    camera->cullingMask = ~(1 << 5);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"plain"}));
    GameObject& second = GameObject::Create("radarCamera");
    second.transform().SetPosition({0, 0, -10});
    auto& radarCamera = second.AddComponent<Camera>();
    radarCamera.cullingMask = 1 << 5;
    std::vector<std::string> names;
    // Passing a camera collects the list for that one, with its own mask.
    for (const SpriteDraw& d : RenderSystem::CollectDrawList(radarCamera))
        names.push_back(d.renderer->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"radar"}));
}

TEST_F(DrawListTest, FarSpritesAreDrawnSmallerAndNearerTheCentreWithParallax) {
    camera->parallaxDistance = 10.0f;
    camera->transform().SetPosition({0, 100, -10});
    auto& nearOne = MakeSprite("near", {2, 103, 0});
    // The scale is parallaxDistance over the depth from the camera, 10 / 100. The offset of (20,
    // 30) shrinks to (2, 3) units, which brings a sprite into view that would otherwise be far
    // outside it.
    auto& farOne = MakeSprite("far", {20, 130, 90});  // 100 units from the camera: a tenth
    const SpriteDraw* n = DrawOf(nearOne);
    const SpriteDraw* f = DrawOf(farOne);
    ASSERT_NE(n, nullptr);
    ASSERT_NE(f, nullptr);
    // At a depth of exactly parallaxDistance the scale is 1, so the near sprite keeps its 96
    // pixels.
    EXPECT_NEAR(n->w, 96.0f, 0.01f);
    EXPECT_NEAR(f->w, 9.6f, 0.01f);
    Vector2 centre = f->PixelOf({0.5f, 0.5f});
    EXPECT_NEAR(centre.x, 540.0f + 2.0f * 96.0f, 0.05f);
    EXPECT_NEAR(centre.y, 960.0f - 3.0f * 96.0f, 0.05f);
}

TEST_F(DrawListTest, NothingIsDrawnWithoutACamera) {
    MakeSprite("s");
    // The camera component still exists; being disabled is enough for it to count as no camera,
    // and the list is empty rather than an error.
    camera->SetEnabled(false);
    EXPECT_TRUE(RenderSystem::CollectDrawList().empty());
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CameraOnCanvas.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Screen::SetDrawableSize(1080, 1920, 1.0f);
    }
    void TearDown() override {
        World::Reset();
        Screen::SetDrawableSize(1080, 1920, 1.0f);
    }
    Camera& MakeCamera(Vector3 position, const char* name = "cam") {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(position);
        return o.AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraTest, ConversionsMapTheViewEdgesAndRoundTrip) {
    // 20 units tall, 11.25 wide, centred on the camera; z is the distance in front of it.
    Camera& cam = MakeCamera({3, 100, -10});
    EXPECT_FLOAT_EQ(cam.aspect(), 9.0f / 16.0f);
    struct Case {
        Vector3 world, viewport, screen;
    };
    const Case cases[] = {
        {{3, 100, 0}, {0.5f, 0.5f, 10}, {540, 960, 10}},
        {{3 - 5.625f, 90, 0}, {0, 0, 10}, {0, 0, 10}},
        {{3 + 5.625f, 110, 0.3f - 10}, {1, 1, 0.3f}, {1080, 1920, 0.3f}},
        {{3, 105, -5}, {0.5f, 0.75f, 5}, {540, 1440, 5}},
        {{-20, 60, 0}, {(-23) / 11.25f + 0.5f, -1.5f, 10}, {((-23) / 11.25f + 0.5f) * 1080, -2880, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world.x << "," << c.world.y);
        ExpectNear(cam.WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(cam.WorldToScreenPoint(c.world), c.screen, 2e-3f);
        ExpectNear(cam.ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(cam.ViewportToScreenPoint(c.viewport), c.screen, 2e-3f);
        ExpectNear(cam.ScreenToViewportPoint(c.screen), c.viewport);
    }
}

TEST_F(CameraTest, ScreenIsTheLetterboxedGameViewNotTheWindow) {
    // A square window: the 9:16 game view is 563 x 1000 pixels in its middle.
    Screen::SetDrawableSize(1000, 1000, 1.0f);
    Camera& cam = MakeCamera({0, 0, -10});
    cam.orthographicSize = 5.0f;
    EXPECT_FLOAT_EQ(cam.aspect(), 563.0f / 1000.0f);
    ExpectNear(cam.ViewportToScreenPoint({1, 1, 0}), {563, 1000, 0});
    ExpectNear(cam.ScreenToWorldPoint({563, 1000, 0}), {5 * 0.563f, 5, -10});
}

TEST_F(CameraTest, WorldHeightStaysAndWidthNarrowsOnATallerView) {
    Camera& cam = MakeCamera({0, 0, -10});
    cam.orthographicSize = 10.0f;
    for (int h : {1920, 2340, 2520}) {
        Screen::SetDrawableSize(1080, h, 1.0f);
        ExpectNear(cam.ViewportToWorldPoint({1, 1, 0}), {10.0f * 1080.0f / static_cast<float>(h), 10, -10});
    }
}

TEST_F(CameraTest, ACameraOnTheCanvasKeepsItsSquareInTheCornerWhenTheViewGrowsTaller) {
    Camera& cam = MakeCamera({0, 0, -10});
    auto& place = cam.gameObject().AddComponent<CameraOnCanvas>();
    place.camera = &cam;
    place.canvasRect = {30, 30, 300, 300};
    for (int h : {1920, 2340, 2520}) {
        Screen::SetDrawableSize(1080, h, 1.0f);
        place.Fit();
        EXPECT_NEAR(cam.pixelWidth(), 300.0f, 1e-3f) << h;
        EXPECT_NEAR(cam.pixelHeight(), 300.0f, 1e-3f) << h;
        ExpectNear(cam.ViewportToScreenPoint({0, 0, 0}), {30, 30, 0}, 1e-3f);
    }
}

TEST_F(CameraTest, ACameraWithARectMapsOntoItsOwnPartOfTheView) {
    // A square picture in the bottom-left corner: 270 x 270 pixels, 40 units across.
    Camera& cam = MakeCamera({5, 5, -10});
    cam.rect = {0.0f, 0.0f, 0.25f, 270.0f / 1920.0f};
    cam.orthographicSize = 20.0f;
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 270.0f / 40.0f);
    ExpectNear(cam.WorldToScreenPoint({5, 5, 0}), {135, 135, 10}, 2e-3f);
    ExpectNear(cam.WorldToScreenPoint({25, 25, 0}), {270, 270, 10}, 2e-3f);
    ExpectNear(cam.ScreenToWorldPoint({270, 0, 10}), {25, -15, 0}, 2e-3f);
    // Offset rects shift the screen point by the rect's corner.
    cam.rect = {0.5f, 0.5f, 0.25f, 270.0f / 1920.0f};
    ExpectNear(cam.ViewportToScreenPoint({0, 0, 0}), {540, 960, 0}, 2e-3f);
    ExpectNear(cam.ScreenToViewportPoint({675, 1095, 0}), {0.5f, 0.5f, 0}, 1e-4f);
}

TEST_F(CameraTest, CamerasDrawInDepthOrderThenCreationOrder) {
    Camera& a = MakeCamera({0, 0, -10}, "a");
    Camera& b = MakeCamera({0, 0, -10}, "b");
    Camera& c = MakeCamera({0, 0, -10}, "c");
    b.depth = 2;
    c.depth = -1;
    std::vector<Camera*> order;
    Camera::DrawOrder(order);
    EXPECT_EQ(order, (std::vector<Camera*>{&c, &a, &b}));
    a.gameObject().SetActive(false);
    Camera::DrawOrder(order);
    EXPECT_EQ(order, (std::vector<Camera*>{&c, &b}));
    // The main camera is still the first one made, whatever the depths.
    a.gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), &a);
}

TEST_F(CameraTest, FarSpritesShrinkTowardsTheViewWithParallax) {
    Camera& cam = MakeCamera({0, 0, -10});
    EXPECT_FLOAT_EQ(cam.ParallaxScale(500.0f), 1.0f);  // flat unless asked for
    cam.parallaxDistance = 10.0f;
    EXPECT_FLOAT_EQ(cam.ParallaxScale(0.0f), 1.0f);   // the play plane at true size
    EXPECT_FLOAT_EQ(cam.ParallaxScale(-5.0f), 1.0f);  // nearer things are not enlarged
    EXPECT_FLOAT_EQ(cam.ParallaxScale(90.0f), 0.1f);  // 100 units away: a tenth
    EXPECT_FLOAT_EQ(cam.ParallaxScale(590.0f), 10.0f / 600.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera({0, 0, -10}, "first");
    Camera& second = MakeCamera({0, 0, -10}, "second");
    Camera& third = MakeCamera({0, 0, -10}, "third");
    EXPECT_EQ(Camera::main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &third);
    // Coming back keeps creation order, not the order of re-enabling.
    first.SetEnabled(true);
    second.gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), &first);

    World::Destroy(first.gameObject());
    World::RunFrame(0.0f);
    EXPECT_EQ(Camera::main(), &second);
}

TEST_F(CameraTest, RenderPositionFollowsTheInterpolatedBody) {
    GameObject& rocket = GameObject::Create("rocket");
    auto& body = rocket.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.interpolate = true;
    Camera& cam = MakeCamera({0, 0, -10});
    cam.interpolateWith = &body;

    body.SetVelocity({50, 0});
    World::RunFrame(0.02f);  // one physics step
    World::RunFrame(0.01f);  // half a step past it: the body is drawn between its poses
    Vector2 shift = body.RenderPosition() - body.position();
    ASSERT_GT(std::fabs(shift.x), 0.1f);
    ExpectNear(cam.RenderPosition(), {shift.x, shift.y, -10});
    // Conversions keep using the camera's real position.
    ExpectNear(cam.WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});

    body.interpolate = false;
    ExpectNear(cam.RenderPosition(), {0, 0, -10});
}

TEST_F(CameraTest, RenderPositionIgnoresADestroyedBody) {
    GameObject& rocket = GameObject::Create("rocket");
    auto& body = rocket.AddComponent<Rigidbody2D>();
    body.interpolate = true;
    Camera& cam = MakeCamera({1, 2, -10});
    cam.interpolateWith = &body;
    World::Destroy(rocket);
    World::RunFrame(0.01f);
    ExpectNear(cam.RenderPosition(), {1, 2, -10});
}

}  // namespace

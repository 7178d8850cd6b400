// What changes at each placement besides the spot: scale, cloud drift and opacity, the zig-zag
// re-roll of speeds, and how the speeds then move the object in each physics step.
#include <algorithm>
#include <cmath>

#include "SkyTestWorld.h"

namespace {

class Variation : public SkyTestWorld {
protected:
    void SetUp() override {
        SkyTestWorld::SetUp();
        MoveCamera(0.0f, 50.0f);
    }
};

TEST_F(Variation, ScaleReRollStaysInItsRange) {
    struct Row {
        float min, max, y;
        float wLo, wHi;  // expected width factor range
        float h;         // fixed height factor, or 0 for "same as width"
    };
    const Row rows[] = {
        {0.0f, 0.0f, 0.0f, 0.7f, 1.5f, 0.0f},    // default range, round
        {0.5f, 0.7f, 0.0f, 0.5f, 0.7f, 0.0f},    // black holes
        {0.8f, 1.3f, 0.0f, 0.8f, 1.3f, 0.0f},    // big asteroids
        {0.0f, 0.0f, 0.3f, 0.7f, 1.5f, 0.3f},    // flattened clouds
        {-1.0f, 9.0f, -2.0f, 0.7f, 1.5f, 0.0f},  // a lowest factor of 0 or less means the default
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "settings " << r.min << " " << r.max << " " << r.y);
        GP_SpawnedObjects& s = Spawn();
        s.CanShrink();
        s.SetShrinkProperties(r.min, r.max, r.y);
        s.SetActive(true);
        float lo = 99.0f, hi = -99.0f;
        for (int i = 0; i < 400; ++i) {
            s.RandomizePosition();
            const engine::Vector3 scale = s.transform().localScale();
            ASSERT_GE(scale.x, r.wLo);
            ASSERT_LE(scale.x, r.wHi);
            ASSERT_EQ(scale.y, r.h > 0.0f ? r.h : scale.x);
            ASSERT_EQ(scale.z, 1.0f);
            lo = std::min(lo, scale.x);
            hi = std::max(hi, scale.x);
        }
        // The whole range is used, not one corner of it.
        EXPECT_LT(lo, r.wLo + (r.wHi - r.wLo) * 0.1f);
        EXPECT_GT(hi, r.wHi - (r.wHi - r.wLo) * 0.1f);
    }

    GP_SpawnedObjects& fixed = Spawn();  // never told it can shrink: keeps its scale
    fixed.SetActive(true);
    for (int i = 0; i < 20; ++i) fixed.RandomizePosition();
    EXPECT_TRUE(fixed.transform().localScale() == (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(Variation, NewHeightFactorAppliesAtOnceOnlyAboveTheView) {
    // The camera is at 50, so "above the view" is y > 57.
    struct Row {
        const char* what;
        float y;
        float oldHeight, newHeight;
        bool changesNow;
    };
    const Row rows[] = {
        {"above the view, new height factor", 57.5f, 0.0f, 0.3f, true},
        {"exactly camY above the centre is not above", 57.0f, 0.0f, 0.3f, false},
        {"inside the view", 52.0f, 0.0f, 0.3f, false},
        {"above the view, same height factor", 70.0f, 0.0f, 0.0f, false},
        {"above the view, unflattening", 70.0f, 0.3f, 0.0f, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        GP_SpawnedObjects& s = Spawn();
        s.CanShrink();
        s.SetShrinkProperties(0.0f, 0.0f, r.oldHeight);
        s.transform().SetLocalScale({1.0f, 2.0f, 1.0f});  // a scale no draw gives
        s.transform().SetPosition({0.0f, r.y, 0.0f});
        s.SetShrinkProperties(0.0f, 0.0f, r.newHeight);
        const engine::Vector3 scale = s.transform().localScale();
        if (r.changesNow) {
            EXPECT_EQ(scale.y, r.newHeight > 0.0f ? r.newHeight : scale.x);
        } else {
            EXPECT_EQ(scale.x, 1.0f);
            EXPECT_EQ(scale.y, 2.0f);
        }
    }
}

TEST_F(Variation, CloudsDriftAndWhiteOnesVaryTheirOpacity) {
    for (bool storm : {false, true}) {
        SCOPED_TRACE(storm ? "storm cloud" : "white cloud");
        engine::GameObject& o = engine::World::Instantiate(PlainTemplate());
        auto* sprite = o.GetComponent<engine::SpriteRenderer>();
        sprite->color = {0.2f, 0.3f, 0.4f, 1.0f};
        auto* s = o.GetComponent<GP_SpawnedObjects>();
        s->InitCloud(false, storm);
        bool sawLow = false, sawHigh = false;
        for (int i = 0; i < 300; ++i) {
            s->RandomizePosition();
            const float f = s->GetSpeedForward();
            ASSERT_EQ(f, std::floor(f));
            ASSERT_GE(f, 4.0f);
            ASSERT_LE(f, 19.0f);
            sawLow |= f == 4.0f;
            sawHigh |= f == 19.0f;
            ASSERT_EQ(s->GetSpeedUp(), 0.0f);
            ASSERT_EQ(sprite->color.r, 0.2f);
            ASSERT_EQ(sprite->color.b, 0.4f);
            if (storm) {
                ASSERT_EQ(sprite->color.a, 1.0f);
            } else {
                ASSERT_GE(sprite->color.a, 0.6f);
                ASSERT_LE(sprite->color.a, 0.9f);
            }
        }
        EXPECT_TRUE(sawLow && sawHigh);
    }
}

TEST_F(Variation, ZigZagReRollOnlyShrinksTheSpeeds) {
    GP_SpawnedObjects& s = Spawn(20, -18);
    s.HasZigZagMove(false);
    float lastForward = 20.0f, lastUp = 18.0f;
    bool sawNegative = false, sawPositive = false;
    s.SetActive(true);
    for (int i = 0; i < 40; ++i) {
        if (i > 0) s.RandomizePosition();
        ASSERT_LE(std::fabs(s.GetSpeedForward()), lastForward);
        ASSERT_LE(std::fabs(s.GetSpeedUp()), lastUp);
        sawNegative |= s.GetSpeedForward() < 0.0f;
        sawPositive |= s.GetSpeedForward() > 0.0f;
        lastForward = std::fabs(s.GetSpeedForward());
        lastUp = std::fabs(s.GetSpeedUp());
    }
    EXPECT_TRUE(sawNegative && sawPositive);

    GP_SpawnedObjects& still = Spawn(0, 0);
    still.HasZigZagMove(false);
    still.SetActive(true);
    still.RandomizePosition();
    EXPECT_EQ(still.GetSpeedForward(), 0.0f);
    EXPECT_EQ(still.GetSpeedUp(), 0.0f);

    // Aliens: the re-roll is switched on but suppressed; their speeds never change.
    GP_SpawnedObjects& alien = Spawn(65, 65);
    alien.HasZigZagMove(true);
    alien.SetActive(true);
    for (int i = 0; i < 10; ++i) alien.RandomizePosition();
    EXPECT_EQ(alien.GetSpeedForward(), 65.0f);
    EXPECT_EQ(alien.GetSpeedUp(), 65.0f);
}

TEST_F(Variation, MotionStepFollowsFacingAndSpin) {
    struct Row {
        bool side;  // facing of the first placement: true faces +x
        std::int32_t forward, up;
        float vx, vy;  // expected velocity: speed x step
    };
    const Row rows[] = {
        {true, 24, 0, 0.48f, 0.0f},
        {false, 24, 0, -0.48f, 0.0f},
        {true, -10, 0, -0.2f, 0.0f},      // an unmirrored blimp backs towards -x
        {false, 8, -12, -0.16f, -0.24f},  // mirroring flips only the sideways part
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "side " << r.side << " speeds " << r.forward << " " << r.up);
        GP_SpawnedObjects& s = Spawn(r.forward, r.up, r.side);
        s.SetActive(true);
        const engine::Vector3 start = Pos(s);
        Frame();
        const engine::Vector2 v = s.gameObject().GetComponent<engine::Rigidbody2D>()->velocity();
        EXPECT_FLOAT_EQ(v.x, r.vx);
        EXPECT_FLOAT_EQ(v.y, r.vy);
        for (int i = 0; i < 49; ++i) Frame();
        EXPECT_NEAR(Pos(s).x - start.x, r.vx, 1e-4f);  // one second at that velocity
        EXPECT_NEAR(Pos(s).y - start.y, r.vy, 1e-4f);
    }

    // A spinning object turns by its rate per second of steps; its velocity follows the turn.
    GP_SpawnedObjects& spinner = Spawn(50, 0, true);
    spinner.CanRotate();
    spinner.SetActive(true);
    auto* body = spinner.gameObject().GetComponent<engine::Rigidbody2D>();
    const float rate = spinner.GetRotateSpeed();
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_NEAR(body->rotation(), rate, 1e-3f);
    // The last step's velocity was set from the turn reached after 49 steps.
    const float angle = rate * 0.98f * 3.14159265f / 180.0f;
    EXPECT_NEAR(body->velocity().x, std::cos(angle) * 50.0f * 0.02f, 1e-3f);
}

TEST_F(Variation, BlackHoleSettings) {
    for (int i = 0; i < 50; ++i) {
        engine::GameObject& o = engine::World::Instantiate(PlainTemplate());
        auto* s = o.GetComponent<GP_SpawnedObjects>();
        s->InitBlackHole(i % 2 == 1);
        ASSERT_FALSE(o.activeSelf());
        ASSERT_FALSE(s->Check_IsActive());
        ASSERT_TRUE(s->objIsBlackHole() && s->GetCanRotate() && s->GetCanShrink());
        ASSERT_GE(s->GetRotateSpeed(), -10.0f);
        ASSERT_LE(s->GetRotateSpeed(), -3.0f);
        EXPECT_EQ(s->GetShrinkProperties()[0], 0.5f);
        EXPECT_EQ(s->GetShrinkProperties()[1], 0.7f);
        EXPECT_EQ(s->GetShrinkProperties()[2], 0.0f);
    }
}

}  // namespace

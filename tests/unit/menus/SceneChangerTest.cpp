// The scene changer on its fade overlay, as every scene builds it: a request fades the scene
// out, the scene loads only at the fade's end, the last request of a fade wins, and nothing
// loads twice.
#include <gtest/gtest.h>

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/menus/AS_SceneChanger.h"
#include "game/scenes/kit/SceneFrame.h"

namespace {

using engine::World;

// One sixtieth of a second per frame, so a loop of 60 frames below covers one second of unscaled
// time.
constexpr float kFrame = 1.0f / 60.0f;

// The loaders registered here stand in for real scenes: each one counts its run and builds a fresh
// fade overlay. Tests therefore see which scene loaded from the index and how often from the
// counters.
class SceneChangerTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        loads = {};
        for (int i = 0; i < 4; ++i)
            World::RegisterScene(i, "scene", [this, i] {
                ++loads[static_cast<size_t>(i)];
                // Each load points `changer` at the overlay of the scene just built, so the
                // pointer follows the active scene across a change.
                changer = &SceneFrame::AddFadeOverlay();
            });
        World::LoadSceneNow(0);
        // Loading scene 0 has just counted itself; clearing again makes the counters hold only the
        // loads a test asks for.
        loads = {};
    }
    void TearDown() override {
        // The time scale is global and outlives the world, so a test that pauses the game must not
        // leave later tests frozen.
        engine::Time::timeScale = 1.0f;
        World::Reset();
    }

    // Runs frames until the scene changes (or `limit` seconds pass); answers the seconds run.
    float RunUntilSceneChange(float limit = 2.0f) {
        const int before = World::ActiveSceneIndex();
        float t = 0.0f;
        // The frame that changes the scene is included in the sum; the limit ends the loop when no
        // change comes, and the caller's index check then fails.
        while (World::ActiveSceneIndex() == before && t < limit) {
            World::RunFrame(kFrame);
            t += kFrame;
        }
        return t;
    }
    float OverlayAlpha() const { return changer->gameObject().GetComponent<engine::Image>()->color.a; }

    std::array<int, 4> loads{};
    AS_SceneChanger* changer = nullptr;
};

TEST_F(SceneChangerTest, ASceneFadesInAndLoadsTheNextOnlyAtTheEndOfItsFadeOut) {
    EXPECT_FLOAT_EQ(OverlayAlpha(), 1.0f) << "a scene starts behind the opaque overlay";
    // The extra 0.05 s is three frames, enough to absorb whole-frame steps and rounding.
    for (float t = 0.0f; t < SceneFrame::kFadeSeconds + 0.05f; t += kFrame) World::RunFrame(kFrame);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f) << "and fades in";

    changer->FadeToScene(2);
    World::RunFrame(kFrame);
    EXPECT_EQ(World::ActiveSceneIndex(), 0) << "the scene keeps running during the fade";
    EXPECT_GT(OverlayAlpha(), 0.0f);
    const float took = RunUntilSceneChange();
    EXPECT_EQ(World::ActiveSceneIndex(), 2);
    // One frame of the fade ran before the timing began, so it is added back. The load can only
    // land on a frame boundary, hence a tolerance of one frame.
    EXPECT_NEAR(took + kFrame, SceneFrame::kFadeSeconds, kFrame + 1e-4f);
    EXPECT_EQ(loads, (std::array<int, 4>{0, 0, 1, 0}));
    for (int i = 0; i < 60; ++i) World::RunFrame(kFrame);
    EXPECT_EQ(loads, (std::array<int, 4>{0, 0, 1, 0})) << "the new scene is not loaded again";
}

TEST_F(SceneChangerTest, ARequestDuringTheFadeInDarkensFromWhereTheOverlayStands) {
    // Early, half-way and late in the fade-in: the overlay never jumps clear, it only darkens.
    for (int framesIn : {2, 9, 16}) {
        // Each pass needs a scene at the start of its fade-in, so the world is rebuilt by hand on
        // top of the framework's own call.
        SetUp();
        for (int i = 0; i < framesIn; ++i) World::RunFrame(kFrame);
        float last = OverlayAlpha();
        // Both asserts prove the request really lands mid-fade; at a fully clear or opaque overlay
        // the comparison below would show nothing.
        ASSERT_GT(last, 0.0f) << framesIn;
        ASSERT_LT(last, 1.0f) << framesIn;
        changer->FadeToScene(2);
        EXPECT_NEAR(OverlayAlpha(), last, 0.02f) << framesIn;
        for (int guard = 0; guard < 120 && World::ActiveSceneIndex() == 0; ++guard) {
            World::RunFrame(kFrame);
            // Once the scene changes, `changer` belongs to the new overlay, whose alpha is not
            // part of this fade.
            if (World::ActiveSceneIndex() != 0) break;
            EXPECT_GE(OverlayAlpha(), last - 1e-5f) << framesIn;
            last = OverlayAlpha();
        }
        EXPECT_EQ(World::ActiveSceneIndex(), 2) << framesIn;
    }
}

TEST_F(SceneChangerTest, TheLastRequestOfAFadeWinsAndTheFadeKeepsItsEnd) {
    for (float t = 0.0f; t < SceneFrame::kFadeSeconds + 0.05f; t += kFrame) World::RunFrame(kFrame);  // faded in
    changer->FadeToScene(1);
    for (int i = 0; i < 8; ++i) World::RunFrame(kFrame);
    changer->FadeToScene(3);
    changer->FadeToScene(2);
    const float rest = RunUntilSceneChange();
    EXPECT_EQ(World::ActiveSceneIndex(), 2);
    // Eight frames of the fade have passed, so a fade that carries on has about eight frames less
    // than its full length left. Comparing with seven leaves one frame of slack, while a restarted
    // fade would take the full length and fail.
    EXPECT_LT(rest, SceneFrame::kFadeSeconds - 7 * kFrame) << "a later request does not start the fade over";
    for (int i = 0; i < 60; ++i) World::RunFrame(kFrame);
    EXPECT_EQ(loads, (std::array<int, 4>{0, 0, 1, 0})) << "one load, of the last scene asked for";
}

TEST_F(SceneChangerTest, WithTheGamePausedTheFadeWaits) {
    engine::Time::timeScale = 0.0f;
    changer->FadeToScene(1);
    // The frames still run at their usual step; only the time scale of zero holds the fade back.
    for (int i = 0; i < 60; ++i) World::RunFrame(kFrame);
    EXPECT_EQ(World::ActiveSceneIndex(), 0) << "the fade runs on game time";
    engine::Time::timeScale = 1.0f;
    RunUntilSceneChange();
    EXPECT_EQ(World::ActiveSceneIndex(), 1);
}

}  // namespace

// Pausing a flight: the pause button toggles, the resume button resumes, and looking away
// (focus lost, going to the background) pauses a running flight but never resumes one, nor
// pauses one that a way out is already leaving.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/AppFocus.h"
#include "game/flight_ui/GP_AutoPause.h"
#include "game/menus/AS_SceneChanger.h"
#include "tests/unit/flight_ui/FlightUiTestScene.h"

using namespace engine;
using namespace flightuitest;

namespace {

enum class Act { PauseButton, ResumeButton, LookAway, EndFlight, Leave };

struct Step {
    Act act;
    bool paused;  // afterwards: GameIsPaused, time scale 0, panel shown
};

struct PausableFlight : FlightUi {
    PausableFlight() {
        AddFlight();
        auto& autoPause = display->gameObject().AddComponent<GP_AutoPause>();
        autoPause.pauseMenu = pause;
        autoPause.rocket = rocket;
        autoPause.sceneChanger = &display->gameObject().AddComponent<AS_SceneChanger>();
        pause->sceneChanger = autoPause.sceneChanger;
        Frame();
    }
    void Do(Act act) {
        switch (act) {
            case Act::PauseButton: pause->OnClick_Pause(); break;
            case Act::ResumeButton: pause->OnClick_Resume(); break;
            case Act::LookAway: AppFocus::NotifyFocusLost(); break;
            case Act::EndFlight: gamePlay->EndGame(); break;
            case Act::Leave: display->gameObject().GetComponent<AS_SceneChanger>()->FadeToScene(0); break;
        }
        Frames(30);
    }
};

TEST(PauseTest, PauseStateFollowsTheButtonsAndLookingAwayPausesOnlyARunningFlight) {
    // clang-format off
    const std::vector<std::vector<Step>> cases = {
        {{Act::PauseButton, true},  {Act::PauseButton, false}},
        {{Act::PauseButton, true},  {Act::ResumeButton, false}, {Act::ResumeButton, false}},
        {{Act::LookAway, true},     {Act::LookAway, true},      {Act::PauseButton, false}},
        {{Act::PauseButton, true},  {Act::LookAway, true},      {Act::ResumeButton, false}},
        {{Act::LookAway, true},     {Act::ResumeButton, false}, {Act::LookAway, true}},
        {{Act::EndFlight, false},   {Act::LookAway, false}},
        {{Act::Leave, false},       {Act::LookAway, false}},
        // Left while paused: the pause button still resumes, but never pauses the fade again.
        {{Act::PauseButton, true},  {Act::Leave, true},         {Act::PauseButton, false}, {Act::PauseButton, false}},
    };
    // clang-format on
    for (size_t i = 0; i < cases.size(); ++i) {
        PausableFlight flight;
        for (size_t s = 0; s < cases[i].size(); ++s) {
            const Step& step = cases[i][s];
            flight.Do(step.act);
            EXPECT_EQ(GP_PauseMenu::GameIsPaused, step.paused) << "case " << i << " step " << s;
            EXPECT_EQ(Time::timeScale, step.paused ? 0.0f : 1.0f) << "case " << i << " step " << s;
            EXPECT_EQ(flight.pause->gameObject().activeSelf(), step.paused) << "case " << i << " step " << s;
        }
    }
}

TEST(PauseTest, WhilePausedTheGameClockStandsStillButFramesGoOn) {
    PausableFlight flight;
    flight.Do(Act::PauseButton);
    const float clock = Time::time;
    const int frame = Time::frameCount;
    Frames(120);
    EXPECT_EQ(Time::time, clock);
    EXPECT_EQ(Time::frameCount, frame + 120);
    flight.Do(Act::PauseButton);
    EXPECT_GT(Time::time, clock);
}

TEST(PauseTest, AFlightStartsUnpausedWhateverTheSceneBeforeLeftBehind) {
    World::Reset();
    GameObject& paused = GameObject::Create("pnlPause");
    auto& menu = paused.AddComponent<GP_PauseMenu>();
    GP_PauseMenu::GameIsPaused = true;  // left by a button that fades out of a paused flight
    Frame();
    EXPECT_FALSE(GP_PauseMenu::GameIsPaused);
    EXPECT_FALSE(paused.activeSelf());
    menu.OnClick_Pause();
    EXPECT_TRUE(GP_PauseMenu::GameIsPaused) << "the first press pauses";
    menu.OnClick_Resume();
    World::Reset();
}

}  // namespace

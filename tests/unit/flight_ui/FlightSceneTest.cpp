// The flight interface in the real game-play scene, reached from the main menu as a player
// reaches it: the offer pays what it names, a tap on pause never steers, and the ways out of a
// flight fade to their scenes, paused or not.
#include <gtest/gtest.h>

#include "engine/app/AdsMobileAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/AppFocus.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/GLB_AdManager.h"
#include "game/app/GameStartup.h"
#include "game/core/_Mix.h"
#include "game/flight/GP_Records.h"
#include "game/flight/RocketMovement.h"
#include "game/flight/WS_GamePlay.h"
#include "game/flight_ui/GP_MenuControl.h"
#include "game/flight_ui/GP_PauseMenu.h"
#include "game/flight_ui/GP_UIControl.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/scenes/kit/SceneFrame.h"
#include "tests/unit/progression/TemporaryFolder.h"

using namespace engine;

namespace {

// One fixed step for the ads and the world alike, so a number of frames is a known length of time.
constexpr float kFrame = 1.0f / 60.0f;

// Returns the first living component that is a T or derives from it, or null if there is none.
// Destroyed components can still be in the list and are passed over. After a scene change it has
// to be called again, since earlier results belong to the old scene.
template <class T>
T* Find() {
    for (Component* c : World::Components())
        if (!c->lifecycle().destroyed)
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

// Every test starts in a running flight, reached through the main menu's own button. Input, time,
// ads, the random generator and the pause flag are shared by the whole process, so they are reset
// around each test.
class FlightSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        MobileAds::Reset();
        Input::Reset();
        UiSystem::ResetInput();
        Random::InitState(1);
        // Set before StartGame, so the game finds its files in the temporary folder from the
        // beginning. The folder is a member of the fixture and so lives until after TearDown.
        DataFiles::SetFolder(folder.path);
        StartGame();
        Seconds(0.5f);
        Click("WS_MenuMain.On_StartGame");
        RunUntilScene(_Mix::scene_GamePlay);
    }
    void TearDown() override {
        // The game stops first, while its data folder and the shared state are still in place.
        StopGame();
        Time::Reset();
        MobileAds::Reset();
        Input::Reset();
        UiSystem::ResetInput();
        // A static flag: a test that ends paused would otherwise leave it set for the next one.
        GP_PauseMenu::GameIsPaused = false;
        DataFiles::SetFolder("");
    }

    // A frame as the application runs it, input fed before it.
    static void Frame() {
        // BeginFrame comes last, so input that a test sets before calling Frame is still fresh
        // when the world runs.
        MobileAds::Pump(kFrame);
        World::RunFrame(kFrame);
        Input::BeginFrame();
    }
    static void Seconds(float s) {
        // Rounds to the nearest whole frame: 0.5 s gives 30.5, cut to 30. Without the added half,
        // a product just under a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) Frame();
    }
    // Uses EXPECT because the ASSERT macros need a function that returns void. A missing button is
    // reported by its handler name, and the test goes on with a zero position.
    static Vector2 CentreOf(const char* handler) {
        Button* b = UiSystem::FindButton(handler);
        EXPECT_NE(b, nullptr) << handler;
        return b ? UiSystem::ButtonCentre(*b) : Vector2{};
    }
    // Press and release need a frame each to be seen as two events. The position is looked up
    // once, so the release lands where the press did.
    static void Click(const char* handler) {
        const Vector2 at = CentreOf(handler);
        Input::SetPointer(true, at);
        Frame();
        Input::SetPointer(false, at);
        Frame();
    }
    // The type is written engine::Key because inside this class the plain name finds this
    // function. Key::Escape still works in the tests, as only types and namespaces are considered
    // before the two colons.
    static void Key(engine::Key k) {
        Input::SetKey(k, true);
        Frame();
        Input::SetKey(k, false);
        Frame();
    }
    // The handler of the button the keyboard focus rests on, "" for none.
    static std::string Focused() {
        for (Button* b : UiSystem::VisibleButtons())
            if (b->IsSelected()) return b->onClick.name;
        return "";
    }
    static void RunUntilScene(int index) {
        // At most 120 frames, two seconds, so a scene that never comes fails the check below
        // instead of hanging the run.
        for (int i = 0; i < 120 && World::ActiveSceneIndex() != index; ++i) Frame();
        ASSERT_EQ(World::ActiveSceneIndex(), index);
        Frame();  // its first frame: every Start has run
    }

    TemporaryFolder folder;
};

TEST_F(FlightSceneTest, TheOfferNamesTheCoinsTheVideoWillPay) {
    GP_UIControl* display = Find<GP_UIControl>();
    ASSERT_NE(display, nullptr);
    ASSERT_NE(GLB_AdManager::instance, nullptr) << "the main menu made the ad service";
    // Worked out from the profile and not written as a number: the offer is twice the profile's
    // reward.
    const std::int32_t paid = GLB_PlayerInfo::instance->GetAdvertisementRewardAmount() * 2;
    ASSERT_NE(paid, 100) << "a profile whose reward differs from the amount before the offer";
    EXPECT_EQ(display->reward(), paid) << "the display's own start ran before the controller made the offer";
    EXPECT_EQ(GLB_AdManager::instance->videoRewardAmount, paid);
    EXPECT_EQ(display->txtAdvertisement->text,
              "Watch an advertisement\nAnd get +" + std::to_string(paid) + " free coins");
}

TEST_F(FlightSceneTest, ATapOnPauseNeverSteersAndEscapeResumes) {
    Seconds(2.0f);  // past the countdown: the rocket steers now
    RocketMovement* rocket = Find<RocketMovement>();
    ASSERT_TRUE(rocket->MoveShip);
    const auto* body = rocket->gameObject().GetComponent<Rigidbody2D>();
    // Taken after the countdown, when the rocket can turn, so an unchanged value later means that
    // the press was kept from steering.
    const float heading = body->rotation();

    const Vector2 pause = CentreOf("GP_PauseMenu.OnClick_Pause");
    ASSERT_GT(pause.x, static_cast<float>(Screen::width()) * 0.5f) << "on the half that would turn the rocket";
    Input::SetPointer(true, pause);
    for (int i = 0; i < 20; ++i) Frame();  // held a third of a second
    EXPECT_EQ(body->rotation(), heading);
    EXPECT_FALSE(GP_PauseMenu::GameIsPaused) << "a click is a press and a release";
    Input::SetPointer(false, pause);
    Frame();
    EXPECT_TRUE(GP_PauseMenu::GameIsPaused);
    EXPECT_EQ(Time::timeScale, 0.0f);

    Key(Key::Escape);
    EXPECT_FALSE(GP_PauseMenu::GameIsPaused);
    EXPECT_EQ(Time::timeScale, 1.0f);
    Key(Key::Escape);
    EXPECT_TRUE(GP_PauseMenu::GameIsPaused) << "Escape (and P) press the pause button";
}

TEST_F(FlightSceneTest, RestartSetsRocketWithAdForDrawsBelowThirtySix) {
    // Seeds whose next draw from [0, 100) is 35 and 36.
    auto seedDrawing = [](int wanted) {
        // Tries seeds from 1 upwards until the first draw is the wanted one. As 0 is never tried,
        // it can stand for not found. The search uses up the draw, so a caller has to set the seed
        // again before using it.
        for (std::uint64_t seed = 1; seed < 100000; ++seed) {
            Random::InitState(seed);
            if (Random::Range(0, 100) == wanted) return seed;
        }
        return std::uint64_t{0};
    };
    // 35 and 36 lie on either side of the limit, 0 and 99 are the ends of the range.
    const struct {
        int draw;
        bool rocketWithAd;
    } cases[] = {{35, true}, {36, false}, {0, true}, {99, false}};
    GP_MenuControl* menu = Find<GP_MenuControl>();
    ASSERT_NE(menu, nullptr);
    for (const auto& c : cases) {
        const std::uint64_t seed = seedDrawing(c.draw);
        ASSERT_NE(seed, 0u);
        // The flag starts as the opposite of what is expected, so a restart that left it alone
        // would fail.
        GLB_PlayerInfo::instance->rocketWithAd = !c.rocketWithAd;
        // Seeded right before the press, so the restart gets exactly the draw searched for. No
        // frame runs between the cases, so the flag is decided in the handler itself and not when
        // the scene loads.
        Random::InitState(seed);
        menu->OnClick_Restart();
        EXPECT_EQ(GLB_PlayerInfo::instance->rocketWithAd, c.rocketWithAd) << "draw " << c.draw;
    }
    // The last case left it cleared; a drawn restart starts the next flight lower.
    Random::InitState(seedDrawing(35));
    menu->OnClick_Restart();
    // Long enough for the fade to finish and the new flight to load; the objects are then looked
    // up anew.
    Seconds(SceneFrame::kFadeSeconds + 0.1f);
    ASSERT_LE(Find<GP_Records>()->LongestTimeAlive, 1) << "a new flight";
    ASSERT_TRUE(GLB_PlayerInfo::instance->rocketWithAd);
    EXPECT_FLOAT_EQ(Find<RocketMovement>()->gameObject().GetComponent<Rigidbody2D>()->position().y, -0.71f);
}

TEST_F(FlightSceneTest, WaysOutFadeEvenWhenPausedAndTheLastOneWins) {
    GLB_PlayerInfo::instance->rocketWithAd = true;
    Seconds(1.0f);
    Key(Key::Escape);
    ASSERT_EQ(Time::timeScale, 0.0f);
    // Two buttons of the pause panel within one fade: the second one's scene is loaded.
    Click("GP_MenuControl.OnClick_Restart");
    EXPECT_EQ(Time::timeScale, 1.0f) << "the fade runs on game time";
    // The click before took only two frames, so the fade to a new flight is still under way when
    // this one asks for the main menu.
    Click("GP_MenuControl.OnClick_MainMenu");
    RunUntilScene(_Mix::scene_MenuMain);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(GLB_PlayerInfo::instance->rocketWithAd) << "the main menu button clears it";
    // A further second, in which a load left over from the restart would show itself by changing
    // the scene.
    Seconds(1.0f);
    EXPECT_EQ(World::ActiveSceneIndex(), _Mix::scene_MenuMain) << "loaded once, and nothing else after";

    // The next flight starts running: its first press of pause pauses.
    Click("WS_MenuMain.On_StartGame");
    RunUntilScene(_Mix::scene_GamePlay);
    EXPECT_FALSE(GP_PauseMenu::GameIsPaused);
    // Called directly, because the flight is still running and the upgrade button belongs to the
    // end panel.
    Find<GP_MenuControl>()->OnClick_Upgrade();
    RunUntilScene(_Mix::scene_MenuUpgrade);
}

TEST_F(FlightSceneTest, LookingAwayNeverFreezesAFadeOutOfTheFlight) {
    Seconds(2.0f);
    Key(Key::Escape);
    Click("GP_MenuControl.OnClick_MainMenu");  // on the pause panel
    Key(Key::Escape);                          // the flight runs on under the fade
    ASSERT_FALSE(GP_PauseMenu::GameIsPaused);
    // Being paused here would set the time scale to 0, and since the fade runs on game time the
    // main menu would never be reached.
    AppFocus::NotifyFocusLost();
    Frame();
    EXPECT_FALSE(GP_PauseMenu::GameIsPaused) << "the flight is being left";
    EXPECT_EQ(Time::timeScale, 1.0f);
    RunUntilScene(_Mix::scene_MenuMain);
}

TEST_F(FlightSceneTest, ThePanelsTakeTheArrowsWhileTheFlightItselfSteersWithThem) {
    Seconds(2.0f);
    const auto* body = Find<RocketMovement>()->gameObject().GetComponent<Rigidbody2D>();
    const float heading = body->rotation();
    Input::SetKey(Key::Right, true);
    Seconds(0.3f);
    // The key is up again before the heading and the focus are read, and 0.3 s of holding it, 18
    // frames, is enough to turn the rocket.
    Input::SetKey(Key::Right, false);
    Frame();
    EXPECT_NE(body->rotation(), heading) << "Right steers the rocket";
    EXPECT_EQ(Focused(), "") << "and moves no focus";

    struct Step {
        engine::Key key;
        const char* focused;
    };
    // Each step starts from the focus the step before left, so the order of a list matters. The
    // panel name and the step number serve only to place a failure.
    auto walk = [](const char* panel, const std::vector<Step>& steps) {
        for (size_t i = 0; i < steps.size(); ++i) {
            Key(steps[i].key);
            EXPECT_EQ(Focused(), steps[i].focused) << panel << " step " << i;
        }
    };
    // clang-format off
    Key(Key::Escape);
    // The steps follow the panel's layout: Resume on top, with Restart and the main menu side by
    // side below. Up from the main menu button returns to Resume, while Tab goes from Resume on to
    // Restart.
    walk("pause", {
        {Key::Down,  "GP_PauseMenu.OnClick_Resume"},  // the first key shows the focus on the default
        {Key::Down,  "GP_MenuControl.OnClick_Restart"},
        {Key::Right, "GP_MenuControl.OnClick_MainMenu"},
        {Key::Up,    "GP_PauseMenu.OnClick_Resume"},
        {Key::Tab,   "GP_MenuControl.OnClick_Restart"},
    });
    Key(Key::Escape);
    EXPECT_FALSE(GP_PauseMenu::GameIsPaused);

    Find<WS_GamePlay>()->EndGame();
    // Past the one-second delay before the end panel opens.
    Seconds(1.5f);
    ASSERT_NE(UiSystem::FindButton("GP_MenuControl.OnClick_Upgrade"), nullptr) << "the end panel is open";
    // The main menu and upgrade buttons share a row below Restart, and the offer lies above it.
    // Tab goes from Restart to the main menu, upgrade and the offer, and from the offer round to
    // Restart. The last step leaves the focus on upgrade, which the Enter after the walk relies
    // on.
    walk("end", {
        {Key::Down,  "GP_MenuControl.OnClick_Restart"},
        {Key::Down,  "GP_MenuControl.OnClick_MainMenu"},
        {Key::Right, "GP_MenuControl.OnClick_Upgrade"},
        {Key::Left,  "GP_MenuControl.OnClick_MainMenu"},
        {Key::Up,    "GP_MenuControl.OnClick_Restart"},
        {Key::Up,    "GP_UIControl.OnClick_Advertisement"},
        {Key::Tab,   "GP_MenuControl.OnClick_Restart"},
        {Key::Tab,   "GP_MenuControl.OnClick_MainMenu"},
        {Key::Tab,   "GP_MenuControl.OnClick_Upgrade"},
        {Key::Tab,   "GP_UIControl.OnClick_Advertisement"},
        {Key::Right, "GP_MenuControl.OnClick_Upgrade"},  // alone in its row: the nearest to the right
    });
    // clang-format on
    Key(Key::Enter);
    // Arriving here shows that Enter pressed the button that had the focus.
    RunUntilScene(_Mix::scene_MenuUpgrade);
}

}  // namespace

// The end-of-flight tally: every counter runs from its start value to its figure in two seconds
// of game time, its text rounding halves away from zero; the coins run over their own span.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/flight_ui/GP_PanelMenu.h"

using namespace engine;

// Gives the tests the unrounded number behind the height text. It has to stay at global scope:
// inside the unnamed namespace below it would be a different type, which no declaration in the
// panel's header could name.
struct GP_PanelMenuTestAccess {
    static float HeightCurrent(const GP_PanelMenu& p) { return p.HeightCurrent; }
};

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class TallyPanelTest : public ::testing::Test {
protected:
    // Some tests also call this by hand to get a fresh panel halfway through. That works because
    // it begins by clearing the world and the clock, and it replaces the panel pointer.
    void SetUp() override {
        World::Reset();
        Time::Reset();
        GameObject& obj = GameObject::Create("pnlEndGame");
        panel = &obj.AddComponent<GP_PanelMenu>();
        // Holds the addresses of the panel's own pointer fields, so the loop fills the fields
        // themselves and not copies of them.
        Text** slots[] = {&panel->txtEG_Height,   &panel->txtEG_Coins,       &panel->txtEG_EnemiesDestroyed,
                          &panel->txtEG_DmgTaken, &panel->txtEG_DmgRepaired, &panel->txtEG_CollectedBonuses};
        for (Text** slot : slots) {
            GameObject& t = GameObject::Create("Counter", &obj.transform());
            *slot = &t.AddComponent<Text>();
            (*slot)->text = "not set";
        }
        // The panel's first frame runs with all six slots filled and no counting started.
        World::RunFrame(kFrame);
    }
    void TearDown() override {
        World::Reset();
        Time::Reset();
    }

    // The panel as the display fills it at the end of a flight, opened and counting.
    void Open(std::int32_t height, std::int32_t coinsFrom, std::int32_t coinsTo, std::int32_t enemies,
              std::int32_t taken, std::int32_t repaired, std::int32_t bonuses) {
        panel->SetMaxHeight(height);
        panel->SetCoins(coinsFrom, coinsTo);
        panel->SetEnemiesDestroyedt(enemies);
        panel->SetDmgTaken(taken);
        panel->SetDmgRepaired(repaired);
        panel->SetCollectedBonuses(bonuses);
        // The figures come first, then the start values, and the last call sets the counters
        // going. Without that last call the texts stand still however many frames run.
        panel->SetStartValues();
        panel->SeCounterValues();
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) World::RunFrame(kFrame);
    }
    // The order is height, coins, enemies, taken, repaired, bonuses; the expected lists in the
    // tests follow it.
    std::vector<std::string> Texts() const {
        return {panel->txtEG_Height->text,   panel->txtEG_Coins->text,       panel->txtEG_EnemiesDestroyed->text,
                panel->txtEG_DmgTaken->text, panel->txtEG_DmgRepaired->text, panel->txtEG_CollectedBonuses->text};
    }

    GP_PanelMenu* panel = nullptr;
};

TEST_F(TallyPanelTest, StartTextsAreZeroButTheCoinsWhichStartAtTheBonusCoins) {
    Open(40, 12, 112, 3, 30, 10, 4);
    // No frame has run since Open, so these texts come from the opening calls alone.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0", "12", "0", "0", "0", "0"}));
}

TEST_F(TallyPanelTest, EveryCounterReachesItsFigureInTwoSecondsWhateverItsSize) {
    struct Case {
        std::int32_t height, coinsFrom, coinsTo, enemies, taken, repaired, bonuses;
    };
    // clang-format off
    const Case cases[] = {
        {1,     0,    5,     1,  1,   1,   1},
        {673,   250,  923,   38, 420, 180, 61},
        {99999, 3000, 12345, 7,  5,   0,   2},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case gets a new panel, so no figure or running counter carries over from the case
        // before.
        SetUp();
        Open(c.height, c.coinsFrom, c.coinsTo, c.enemies, c.taken, c.repaired, c.bonuses);
        const std::vector<std::string> figures = {std::to_string(c.height),   std::to_string(c.coinsTo),
                                                  std::to_string(c.enemies),  std::to_string(c.taken),
                                                  std::to_string(c.repaired), std::to_string(c.bonuses)};
        Run(105);  // 1.75 s
        std::vector<std::string> midway = Texts();
        // At 1.75 s a counter from zero stands at seven eighths of its figure. A figure of 5 is
        // then at 4.375 and shows "4", but a figure of 4 is at 3.5 and already rounds to "4", so
        // figures up to 4 are left out.
        for (size_t i = 0; i < figures.size(); ++i)
            if (std::stoll(figures[i]) > 4) {
                EXPECT_NE(midway[i], figures[i]) << "counter " << i;
            }
        // Makes 121 frames in all. The one extra frame absorbs the rounding error of adding up
        // sixtieths as floats.
        Run(16);  // a frame past 2 s
        EXPECT_EQ(Texts(), figures) << "height " << c.height;
        Run(120);
        EXPECT_EQ(Texts(), figures) << "the counters stand still at their figures";
    }
}

TEST_F(TallyPanelTest, HeightOfOneShowsOneFromTheFrameItsShownValueReachesAHalf) {
    Open(1, 0, 5, 0, 0, 0, 0);
    bool switched = false;
    for (int frame = 1; frame <= 90; ++frame) {
        World::RunFrame(kFrame);
        // Read after the same frame that wrote the text, so number and text can be compared frame
        // by frame, without assuming when the half is reached.
        const float shown = GP_PanelMenuTestAccess::HeightCurrent(*panel);
        // 0.5 rounds away from zero: "1" exactly when the shown value has reached a half.
        EXPECT_EQ(panel->txtEG_Height->text, shown >= 0.5f ? "1" : "0") << "frame " << frame;
        if (!switched && panel->txtEG_Height->text == "1") {
            switched = true;
            // One unit over two seconds is 0.5 a second, which puts the half at frame 60; the
            // summed float steps may shift it by one.
            EXPECT_NEAR(frame, 60, 1) << "about one second after counting starts";
        }
    }
    EXPECT_TRUE(switched);
}

TEST_F(TallyPanelTest, CoinsClimbFromTheBonusCoinsAtHalfTheirSpanPerSecond) {
    Open(0, 12, 112, 0, 0, 0, 0);
    // The span is 112 - 12 = 100, so 50 coins a second: 12 + 25 = 37 after half a second, 62 after
    // one, and the end after two, with a spare frame in the last run.
    Run(30);
    EXPECT_EQ(panel->txtEG_Coins->text, "37");
    Run(30);
    EXPECT_EQ(panel->txtEG_Coins->text, "62");
    Run(61);
    EXPECT_EQ(panel->txtEG_Coins->text, "112");
}

TEST_F(TallyPanelTest, ARewardWhileCountingRunsOnFromWhereTheCounterStands) {
    Open(0, 12, 112, 0, 0, 0, 0);
    Run(60);
    ASSERT_EQ(panel->txtEG_Coins->text, "62");
    panel->AddCoins(120);  // new span 232 - 12 = 220: 110 coins a second from 62
    // Half a second adds 55 to 62, and the next full second adds 110, giving 227. The last 5 coins
    // need under three frames, so ten also show that the counter stops at 232.
    Run(30);
    EXPECT_EQ(panel->txtEG_Coins->text, "117");
    Run(60);
    EXPECT_EQ(panel->txtEG_Coins->text, "227");
    Run(10);
    EXPECT_EQ(panel->txtEG_Coins->text, "232");

    // A reward after the counting ended starts the coin counter again.
    panel->AddCoins(100);
    Run(1);
    // Asks only that the counter moved again within one frame, not from which value. The 200
    // frames after it are over three seconds, more than a full count takes.
    EXPECT_NE(panel->txtEG_Coins->text, "232");
    Run(200);
    EXPECT_EQ(panel->txtEG_Coins->text, "332");
}

TEST_F(TallyPanelTest, ZeroFiguresKeepTheirStartTextAndPausingFreezesTheCount) {
    Open(0, 0, 5, 0, 0, 0, 0);
    Run(200);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0", "5", "0", "0", "0", "0"}));

    SetUp();
    Open(100, 0, 100, 0, 0, 0, 0);
    Run(30);
    const std::vector<std::string> before = Texts();
    // Frames go on but game time does not. The scale is shared by everything in the process, so it
    // is put back before the count continues.
    Time::timeScale = 0.0f;
    Run(120);
    EXPECT_EQ(Texts(), before);
    Time::timeScale = 1.0f;
    // With the 30 frames before the pause this makes 130 counted frames, a little over two
    // seconds.
    Run(100);
    EXPECT_EQ(panel->txtEG_Height->text, "100");
}

TEST_F(TallyPanelTest, NothingCountsBeforeTheCountingStarts) {
    panel->SetMaxHeight(50);
    panel->SetStartValues();
    // Long enough for a full count, had one been started.
    Run(200);
    EXPECT_EQ(panel->txtEG_Height->text, "0");
}

}  // namespace

// The records menu: the top records, the state of every goal row, and collecting rewards.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../progression/TemporaryFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/menus/WS_MenuRecords.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/GLB_Records.h"
#include "game/scenes/ServiceTemplates.h"

using namespace engine;

namespace {

// One ladder's rows as the scene builds them: status text, button text, button object.
struct Rows {
    // The three lists run in step: index i is the same row in each. They count from 0, while
    // object names and collect strings count goals from 1.
    std::vector<Text*> status, label;
    std::vector<GameObject*> button;
};

class RecordsMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        DataFiles::SetFolder(folder.path);
        // Started services, as a run that began at the main menu has them.
        GlobalsBootstrap::EnsureGlobal(Service::PlayerInfo, ServiceTemplates::PlayerInfo());
        // Both services must exist before the menu opens, since the tests set records and coins on
        // them first.
        GlobalsBootstrap::EnsureGlobal(Service::Records, ServiceTemplates::Records());
        // A frame of zero length lets the services start and load without any time passing; the
        // assertion below confirms that the records are in.
        World::RunFrame(0.0f);
        profile = GLB_PlayerInfo::instance;
        records = GLB_Records::instance;
        ASSERT_TRUE(records && records->RecordsLoaded);
    }
    void TearDown() override { World::Reset(); }

    static Text* NewText(const std::string& name) { return &GameObject::Create(name).AddComponent<Text>(); }
    // Group is the ladder's digit, the same one that begins a collect string: group "1" with its
    // third row makes the id "13".
    static Rows MakeRows(const std::string& group, int goals) {
        Rows r;
        for (int i = 0; i < goals; ++i) {
            std::string id = group + std::to_string(i + 1);
            r.status.push_back(NewText("status" + id));
            GameObject& b = GameObject::Create("btn" + id);
            b.AddComponent<Image>();
            Button& button = b.AddComponent<Button>();
            // A marker colour. StateOf looks for it again, to show that the menu changes the
            // normal colour and keeps the rest of the button's colours.
            button.colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
            Text& label = b.AddComponent<Text>();
            // Marks a label the menu has not written to.
            label.text = "scene text";
            r.label.push_back(&label);
            r.button.push_back(&b);
        }
        return r;
    }
    // Opens the menu on whatever the profile and records hold at that moment, so tests set their
    // values first. Every reference is assigned before the frame that starts the menu. Each call
    // replaces the height and alive rows with those of the new menu.
    WS_MenuRecords& Open() {
        auto& m = GameObject::Create("MenuRecords").AddComponent<WS_MenuRecords>();
        m._Globals = ServiceTemplates::Globals();
        m.pnlTopScores = &GameObject::Create("pnlTopScores");
        m.imgBtnAchievements = &GameObject::Create("tabA").AddComponent<Image>();
        m.imgBtnTopScore = &GameObject::Create("tabT").AddComponent<Image>();
        m.imgBtnTabActive.file = "tab_active.svg";
        m.imgBtnTabInactive.file = "tab_inactive.svg";
        Text** tops[] = {&m.txtTopHeight,         &m.txtTopAlive,    &m.txtTopEnemyDestroyed,
                         &m.txtTopDamageReceived, &m.txtTopRepaired, &m.txtTopBonusesCollected};
        for (Text** t : tops) *t = NewText("top");
        // Only the first two ladders are kept in the fixture, for tests to look at; the other four
        // are connected so that the menu has all its rows.
        height = MakeRows("1", 9);
        alive = MakeRows("2", 7);
        Rows destroy = MakeRows("3", 6), receive = MakeRows("4", 6), repair = MakeRows("5", 5),
             bonus = MakeRows("6", 5);
        m.txtHeightIsAchieved = height.status, m.txtHeightCollect = height.label, m.btnHeight = height.button;
        m.txtAliveIsAchieved = alive.status, m.txtAliveCollect = alive.label, m.btnAlive = alive.button;
        m.txtDestroyIsAchieved = destroy.status, m.txtDestroyCollect = destroy.label, m.btnDestroy = destroy.button;
        m.txtRecieveIsAchieved = receive.status, m.txtRecieveCollect = receive.label, m.btnReceive = receive.button;
        m.txtRepairIsAchieved = repair.status, m.txtRepairCollect = repair.label, m.btnRepair = repair.button;
        m.txtBonusCollectIsAchieved = bonus.status, m.txtBonusCollectCollect = bonus.label,
        m.btnBonusCollect = bonus.button;
        World::RunFrame(0.0f);
        return m;
    }
    static Button& ButtonOf(const Rows& r, int i) { return *r.button[static_cast<size_t>(i)]->GetComponent<Button>(); }
    // A row as the menu shows it: "collected", "reached" or "unreached", checked in every detail.
    static std::string StateOf(const Rows& r, int i) {
        const Text& status = *r.status[static_cast<size_t>(i)];
        const GameObject& obj = *r.button[static_cast<size_t>(i)];
        const Button& b = *obj.GetComponent<Button>();
        // An exact comparison: the colours are expected as these very constants, not as results of
        // arithmetic.
        auto is = [](Color c, Color want) { return c.r == want.r && c.g == want.g && c.b == want.b && c.a == want.a; };
        // A collected row hides its whole button object, so nothing about the button's colours is
        // asked of it. The status texts here are compared letter for letter and must change
        // together with the menu's.
        if (status.text == "Collected" && is(status.color, {0, 1, 0, 1}) && !obj.activeSelf()) return "collected";
        // A row not yet collected must show its button, with the marker colour untouched.
        if (!obj.activeSelf() || b.colors.pressedColor.r != 0.5f) return "broken";
        if (status.text == "Achived - collect reward" && is(status.color, {1, 0.929f, 0.101f, 1}) && b.enabled() &&
            is(b.colors.normalColor, {1, 1, 1, 1}))
            return "reached";
        // An unreached goal keeps its button in view, but disabled and faded to an alpha of 0.4.
        if (status.text == "Not achived" && is(status.color, {0.8f, 0.8f, 0.8f, 1}) && !b.enabled() &&
            is(b.colors.normalColor, {1, 1, 1, 0.4f}))
            return "unreached";
        // Any mixture of states ends here, for instance the right text with the wrong colour.
        return "broken";
    }

    TemporaryFolder folder;
    GLB_PlayerInfo* profile = nullptr;
    GLB_Records* records = nullptr;
    Rows height, alive;
};

TEST_F(RecordsMenuTest, TimesReadAsMinutesAndTwoDigitSeconds) {
    struct Case {
        std::int32_t seconds;
        const char* text;
    };
    // Seconds are padded to two digits and minutes are not: 75 is 1 minute and 15 seconds. Minutes
    // run on past the hour, so 3600 reads "60:00".
    const Case cases[] = {{0, "0:00"},  {5, "0:05"},     {59, "0:59"},   {60, "1:00"},
                          {75, "1:15"}, {3599, "59:59"}, {3600, "60:00"}};
    for (const Case& c : cases) EXPECT_EQ(WS_MenuRecords::GetTimeFromSec(c.seconds), c.text) << c.seconds;
}

TEST_F(RecordsMenuTest, AFreshInstallShowsZerosAndEveryGoalUnreachedWithItsReward) {
    WS_MenuRecords& m = Open();
    EXPECT_EQ(m.txtTopHeight->text, "0");
    EXPECT_EQ(m.txtTopAlive->text, "0:00");
    EXPECT_FALSE(m.pnlTopScores->activeSelf()) << "opens on the achievements";
    EXPECT_EQ(m.imgBtnAchievements->sprite.file, "tab_active.svg");
    const char* rewards[] = {"Collect +100",  "Collect +500",   "Collect +1000",  "Collect +2000", "Collect +3000",
                             "Collect +5000", "Collect +10000", "Collect +15000", "Collect +20000"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(StateOf(height, i), "unreached") << i;
        EXPECT_EQ(height.label[static_cast<size_t>(i)]->text, rewards[i]);
    }
    m.OnClick_TopRecords();
    EXPECT_TRUE(m.pnlTopScores->activeSelf());
    EXPECT_EQ(m.imgBtnTopScore->sprite.file, "tab_active.svg");
    EXPECT_EQ(m.imgBtnAchievements->sprite.file, "tab_inactive.svg");
}

TEST_F(RecordsMenuTest, AHeightOf160ReachesTheFirstFourGoals) {
    records->MaxHightReached = 160;
    records->LongestTimeAlive = 75;
    // Index 1 is the second goal; it is marked by hand, so no reward is paid for it.
    records->collectedHeight[1] = true;
    WS_MenuRecords& m = Open();
    EXPECT_EQ(m.txtTopHeight->text, "160");
    EXPECT_EQ(m.txtTopAlive->text, "1:15");
    const char* want[] = {"reached",   "collected", "reached",   "reached",  "unreached",
                          "unreached", "unreached", "unreached", "unreached"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(StateOf(height, i), want[i]) << i;
    // The collected row keeps the text its button had.
    EXPECT_EQ(height.label[1]->text, "scene text");
}

TEST_F(RecordsMenuTest, CollectingPaysTheGoalsRewardAndSavesBoth) {
    // Goes through the service rather than setting the field, because only a stored record is
    // still there after the restart below.
    records->CheckNewRecords(160, 0, 0, 0, 0, 0);  // a flight's record, stored
    profile->TotalCoins = 7;
    WS_MenuRecords& m = Open();
    m.OnClick_Collect("13");  // the third goal first
    // "13" is ladder 1, goal 3, which is row index 2 and pays 1000, so 7 becomes 1007.
    EXPECT_EQ(profile->TotalCoins, 1007);
    EXPECT_EQ(StateOf(height, 2), "collected");
    EXPECT_EQ(StateOf(height, 0), "reached");
    EXPECT_EQ(StateOf(height, 1), "reached");
    EXPECT_TRUE(records->collectedHeight[2]);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"achievements.sav", "player.sav", "records.sav"}));
    m.OnClick_Collect("13");  // already collected: nothing more
    EXPECT_EQ(profile->TotalCoins, 1007);

    // Reopened after a restart, the row is still collected and the coins are still there.
    World::Reset();
    // Repeats the fixture's start on the same files. The profile and records pointers still refer
    // to the first run, so from here the test goes through the static instances.
    DataFiles::SetFolder(folder.path);
    GlobalsBootstrap::EnsureGlobal(Service::PlayerInfo, ServiceTemplates::PlayerInfo());
    GlobalsBootstrap::EnsureGlobal(Service::Records, ServiceTemplates::Records());
    World::RunFrame(0.0f);
    Open();
    EXPECT_EQ(GLB_PlayerInfo::instance->TotalCoins, 1007);
    EXPECT_EQ(StateOf(height, 2), "collected");
    EXPECT_EQ(StateOf(height, 0), "reached");
}

TEST_F(RecordsMenuTest, AKillBetweenTheTwoWritesOfACollectionNeverPaysTheRewardTwice) {
    records->CheckNewRecords(160, 0, 0, 0, 0, 0);
    profile->TotalCoins = 130;
    // Puts the 130 coins on disk, so the later start has a known sum to build on.
    profile->SavePlayer();
    WS_MenuRecords& m = Open();
    // The game is killed the moment the collection's first file is in place.
    pid_t game = fork();
    ASSERT_GE(game, 0);
    // The child has its own copy of memory but works in the same folder, so what it writes is what
    // the parent finds afterwards.
    if (game == 0) {
        // Set in the child only; the parent's own writes later run without it.
        DataFiles::SetWriteStageHook([](DataFiles::WriteStage stage) {
            // Leaves at once, without running destructors or exit handlers, so the child does not
            // clean up the fixture that the parent still uses.
            if (stage == DataFiles::WriteStage::Renamed) _exit(0);
        });
        m.OnClick_Collect("13");
        // Reached only if the collection put no file in place. The different exit code then fails
        // the parent's check.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "killed inside the collection";

    // The next start: whatever was kept, collecting again pays nothing more than once.
    World::Reset();
    // The parent never ran the collection itself, so it starts anew and learns of it from the
    // files alone.
    DataFiles::SetFolder(folder.path);
    GlobalsBootstrap::EnsureGlobal(Service::PlayerInfo, ServiceTemplates::PlayerInfo());
    GlobalsBootstrap::EnsureGlobal(Service::Records, ServiceTemplates::Records());
    World::RunFrame(0.0f);
    Open().OnClick_Collect("13");
    // Either 130 or 1130 will do, since a kill may cost the reward. Had the coins been stored
    // before the mark, collecting again would make 2130 and fail here.
    EXPECT_LE(GLB_PlayerInfo::instance->TotalCoins, 130 + 1000);
    EXPECT_EQ(StateOf(height, 2), "collected");
}

TEST_F(RecordsMenuTest, StringsThatNameNoReachableGoalChangeNothing) {
    records->MaxHightReached = 1000;  // every height goal reached
    records->LongestTimeAlive = 300;  // every time goal too
    profile->TotalCoins = 0;
    WS_MenuRecords& m = Open();
    // A valid string is exactly two characters, a ladder digit from 1 to 6 and a goal digit from 1
    // up to that ladder's length. The list breaks this by length, by letters and spaces, and by
    // ladders 7 and 0.
    const char* refused[] = {"",   "1", "131", "1a", "a1", "71", "01", " 1", "1 ",
                             "10",   // goal 0
                             "28",   // past the seven time goals
                             "31"};  // unreached: no enemy record
    for (const char* s : refused) m.OnClick_Collect(s);
    EXPECT_EQ(profile->TotalCoins, 0);
    // A refused string must not write either, so the folder is still empty.
    EXPECT_TRUE(folder.Names().empty());
    // Valid strings on the same menu show that the refusals came from the strings and not from the
    // menu's state.
    m.OnClick_Collect("19");  // the ninth height goal
    m.OnClick_Collect("27");  // the seventh time goal
    // Both ladders pay by position from the same scale: the ninth goal gives 20000 and the seventh
    // 10000.
    EXPECT_EQ(profile->TotalCoins, 20000 + 10000);
    EXPECT_EQ(StateOf(height, 8), "collected");
    EXPECT_EQ(StateOf(alive, 6), "collected");
}

TEST_F(RecordsMenuTest, RewardsRiseWithTheGoalsPosition) {
    // Positions count from 0, so 2 is the third goal and pays 1000. The tenth entry lies past the
    // longest ladder and falls back to 100, as does the negative position below.
    const std::int32_t want[] = {100, 500, 1000, 2000, 3000, 5000, 10000, 15000, 20000, 100};
    for (std::int32_t state = 0; state < 10; ++state) EXPECT_EQ(WS_MenuRecords::GetReward(state), want[state]);
    EXPECT_EQ(WS_MenuRecords::GetReward(-1), 100);
}

}  // namespace

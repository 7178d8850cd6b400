// The upgrade menu: prices and their texts, the buy rules and what a buy writes, the level
// images, and the animated coin counter.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../progression/TemporaryFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/menus/WS_MenuUpgade.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/SLM_Player.h"
#include "game/progression/UpgradeLines.h"
#include "game/scenes/ServiceTemplates.h"

using namespace engine;

namespace {

// Runs the menu against a real profile service and a temporary data folder, so a test can compare
// three things after a buy: the profile in memory, the labels and images, and the stored file.
class UpgradeMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        DataFiles::SetFolder(folder.path);
        GlobalsBootstrap::EnsureGlobal(Service::PlayerInfo, ServiceTemplates::PlayerInfo());
        // Points at the service of the current world. After a further World::Reset it must be
        // fetched again, as SetUp does.
        profile = GLB_PlayerInfo::instance;
        // A fatal failure here makes the framework skip the test body, which would otherwise use a
        // null profile.
        ASSERT_NE(profile, nullptr);
    }
    void TearDown() override { World::Reset(); }

    static RichTextLabel* Label(const std::string& name, const std::string& text) {
        auto& l = GameObject::Create(name).AddComponent<RichTextLabel>();
        l.text = text;
        return &l;
    }
    // The menu with every reference its scene gives it, started by one frame.
    WS_MenuUpgade& Open(const std::function<void(WS_MenuUpgade&)>& more = {}) {
        auto& m = GameObject::Create("MenuUpgrade").AddComponent<WS_MenuUpgade>();
        // The extra wiring runs before the first frame, so whatever it adds is in place when the
        // menu starts.
        if (more) more(m);
        m._Globals = ServiceTemplates::Globals();
        m.txtTotalCoins = Label("txtTotalCoins", "coins");
        for (std::size_t i = 0; i < kUpgradeLineCount; ++i) {
            // RowFieldsOf gives pointers to members, so one loop can fill the separately named
            // label and image fields of the rows, in the order of the upgrade lines.
            m.*WS_MenuUpgade::RowFieldsOf(i).price = Label("price" + std::to_string(i), "");
            m.*WS_MenuUpgade::RowFieldsOf(i).levelImage =
                &GameObject::Create("level" + std::to_string(i)).AddComponent<Image>();
        }
        // Twenty-one sprites, with the index equal to the level in the file name; element 0 is the
        // fallback for levels out of range.
        for (int n = 0; n <= 20; ++n) m.spriteUpgrades.push_back({"level_" + std::to_string(n) + ".svg"});
        // Starts the menu without advancing its coin counter.
        World::RunFrame(0.0f);
        return m;
    }
    static void Run(float seconds, float step = 1.0f / 60.0f) {
        // The small margin keeps rounding in the running sum from adding a step: 0.25 s at the
        // default step is meant to be 15 frames.
        for (float t = 0.0f; t < seconds - 1e-6f; t += step) World::RunFrame(step);
    }
    // The levels the player file holds, in file order (coins first), or empty without one.
    static std::vector<std::int32_t> Stored() {
        std::vector<std::int32_t> stats;
        // The list starts empty and is filled from the file, so the result reflects what was
        // written and not the profile in memory.
        SLM_Player::LoadPlayer(stats);
        return stats;
    }

    TemporaryFolder folder;
    GLB_PlayerInfo* profile = nullptr;
};

// The cost depends on the level alone, while the text also looks at the line's maximum. Level 10
// costs 5468 either way, but reads "5468" with a maximum of 20 and "MAX" with a maximum of 10.
// Levels below 1 cost nothing and read "0", not "MAX".
TEST_F(UpgradeMenuTest, PricesAndTheirTextsAtTheEdgesOfTheTable) {
    struct Case {
        std::int32_t level, max;
        std::int32_t cost;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {1,  20,     5, "5"},
        {9,  20,  4375, "4375"},
        {9,  10,  4375, "4375"},
        {10, 20,  5468, "5468"},
        {10, 10,  5468, "MAX"},
        {11, 10,  6835, "MAX"},
        {19, 20, 24680, "24680"},
        {20, 20,     0, "MAX"},
        {21, 20,     0, "MAX"},
        {0,  20,     0, "0"},
        {-3, 20,     0, "0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(WS_MenuUpgade::Upgrade_Cost(c.level), c.cost);
        EXPECT_EQ(WS_MenuUpgade::Upgrade_Cost_Txt(c.level, c.max), c.text);
    }
    // The totals for taking a line from level 1 to its maximum: 19 buys for a twenty-level line, 9
    // for a ten-level one. They catch a wrong price at levels the table above leaves out.
    std::int32_t rocketLine = 0, bonusLine = 0;
    for (std::int32_t level = 1; level < 20; ++level) rocketLine += WS_MenuUpgade::Upgrade_Cost(level);
    for (std::int32_t level = 1; level < 10; ++level) bonusLine += WS_MenuUpgade::Upgrade_Cost(level);
    EXPECT_EQ(rocketLine, 146219);
    EXPECT_EQ(bonusLine, 9242);
}

TEST_F(UpgradeMenuTest, AFreshProfileSeesPricesOfFiveAndTheFirstLevelImages) {
    WS_MenuUpgade& m = Open();
    for (RichTextLabel* t : {m.txtRocketSpeed, m.txtWings, m.txtFuelConsumption, m.txtRepairItem})
        EXPECT_EQ(t->text, "5");
    EXPECT_EQ(m.imgShield->sprite.file, "level_1.svg");
    // With no coins every price is out of reach and shows dimmed; the text stays the price.
    EXPECT_EQ(m.txtBoosters->color.a, m.priceShortColor.a);
}

TEST_F(UpgradeMenuTest, BuyingTakesThePriceRaisesTheLevelAndSavesAtOnce) {
    // Enough for exactly two buys: the fuel bonus at level 9 for 4375, then the wings at level 1
    // for the remaining 5.
    profile->TotalCoins = 4375 + 5;
    profile->itemFuel = 9;
    WS_MenuUpgade& m = Open();
    EXPECT_EQ(m.txtFuelItem->text, "4375");
    EXPECT_EQ(m.txtFuelItem->color.a, 1.0f) << "affordable: not dimmed";

    m.Upgrade_FuelItem();
    EXPECT_EQ(profile->itemFuel, 10);
    EXPECT_EQ(profile->TotalCoins, 5);
    EXPECT_EQ(m.txtFuelItem->text, "MAX");
    // The bonus line has ten levels but shares the twenty-step images, so level 10 shows step 20.
    EXPECT_EQ(m.imgFuelItem->sprite.file, "level_20.svg") << "a bonus line at its maximum reads as complete";
    std::vector<std::int32_t> stored = Stored();
    // Eleven values: the coins, then one level for each of the ten lines.
    ASSERT_EQ(stored.size(), 11u);
    EXPECT_EQ(stored[0], 5);
    EXPECT_EQ(stored[9], 10);  // the fuel bonus, in file order

    // Exactly the price is enough, and leaves nothing.
    m.Upgrade_Wings();
    EXPECT_EQ(profile->rocketWings, 2);
    EXPECT_EQ(profile->TotalCoins, 0);
    // The label moves on to the price of the next step, 14 at level 2, and is dimmed because no
    // coins are left.
    EXPECT_EQ(m.txtWings->text, "14");
    EXPECT_EQ(m.txtWings->color.a, m.priceShortColor.a);
    EXPECT_EQ(Stored()[0], 0);
}

TEST_F(UpgradeMenuTest, ARefusedBuyChangesAndWritesNothing) {
    // More than any single price, so the first two refusals can only come from the level limit: 20
    // for a rocket line, 10 for a bonus line.
    profile->TotalCoins = 100000;
    profile->rocketSpeed = 20;
    profile->itemCoins = 10;
    profile->rocketShield = 19;
    WS_MenuUpgade& m = Open();
    EXPECT_EQ(m.txtRocketSpeed->text, "MAX");
    EXPECT_EQ(m.txtCoinItem->text, "MAX");
    EXPECT_EQ(m.txtShield->text, "24680");
    m.Upgrade_RocketSpeed();  // at the limit
    m.Upgrade_CoinItem();
    EXPECT_EQ(profile->rocketSpeed, 20);
    EXPECT_EQ(profile->itemCoins, 10);
    EXPECT_EQ(profile->TotalCoins, 100000);
    // The coins change behind the open menu, whose label still shows the price of 24680. The buy
    // must compare with the profile's coins at the moment of the press.
    profile->TotalCoins = 24679;  // one short
    m.Upgrade_Shield();
    EXPECT_EQ(profile->rocketShield, 19);
    EXPECT_EQ(profile->TotalCoins, 24679);
    // Not even an unchanged profile may be saved: a refused buy leaves the folder without a file.
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(UpgradeMenuTest, LevelImagesShowTheLevelAndElementZeroForAnyOther) {
    profile->rocketBoost = 20;
    profile->itemRepair = 10;
    WS_MenuUpgade& m = Open();
    EXPECT_EQ(m.imgBoosters->sprite.file, "level_20.svg");
    EXPECT_EQ(m.imgRepairItem->sprite.file, "level_20.svg") << "ten levels fill the twenty steps";
    // One below the range, one above it and a negative level: each must give element 0 and not
    // index outside the list.
    for (std::int32_t level : {0, 21, -1}) EXPECT_EQ(m.GetSpriteUpgrade(level).file, "level_0.svg") << level;
}

TEST_F(UpgradeMenuTest, ABuyThatCannotBuyLooksUnavailableAndMaxStandsWithoutACoin) {
    struct Case {
        std::int32_t coins, speedLevel;
        // The two flags are separate because a short purse dims the button but keeps the coin
        // beside the price, whereas at the maximum there is no price and the coin goes too.
        bool buyLooksAvailable, coinShown;
        const char* what;
    };
    const Case cases[] = {
        {5, 1, true, true, "exactly the price"},
        {4, 1, false, true, "one coin short"},
        {100000, 20, false, false, "at the maximum"},
        {24680, 19, true, true, "the last level, affordable"},
    };
    for (const Case& c : cases) {
        // Every case starts from a new world and profile, so neither the row objects nor the
        // levels of the previous case remain.
        SetUp();
        profile->TotalCoins = c.coins;
        profile->rocketSpeed = c.speedLevel;
        GameObject& row = GameObject::Create("row");
        auto& buy = GameObject::Create("btnBuy", &row.transform()).AddComponent<Button>();
        auto& coin = GameObject::Create("imgPriceCoin", &row.transform()).AddComponent<Image>();
        Open([&](WS_MenuUpgade& menu) {
            // One slot per upgrade line. Only the first, the rocket speed, is wired; the null
            // entries also require the menu to cope with rows that have no button or coin.
            menu.buyButtons.assign(10, nullptr);
            menu.priceCoins.assign(10, nullptr);
            menu.buyButtons[0] = &buy;
            menu.priceCoins[0] = &coin;
        });
        // A normal colour with alpha below 1 is the sign of an unavailable button, so the
        // comparison is between that sign and the opposite of the expected flag.
        EXPECT_EQ(buy.colors.normalColor.a < 1.0f, !c.buyLooksAvailable) << c.what;
        EXPECT_EQ(coin.gameObject().activeSelf(), c.coinShown) << c.what;
        EXPECT_TRUE(buy.interactable) << c.what << ": a press still only does nothing";
    }
}

TEST_F(UpgradeMenuTest, TheCounterRunsUpInHalfASecondAndIdlesWithNothingToShow) {
    profile->TotalCoins = 1000;
    WS_MenuUpgade& m = Open();
    std::vector<int> shown;
    for (int frame = 0; frame < 40; ++frame) {
        World::RunFrame(1.0f / 60.0f);
        shown.push_back(std::stoi(m.txtTotalCoins->text));
    }
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
    // Index 10 is read after 11 frames, about 0.18 s, while the count is under way. Index 30 is
    // read after 31 frames, about 0.52 s, just past the half second.
    EXPECT_GT(shown[10], 0);
    EXPECT_LT(shown[10], 1000);
    EXPECT_EQ(shown[30], 1000) << "reached within half a second";

    // Entering with nothing: the label keeps the text the scene gave it.
    World::Reset();
    DataFiles::SetFolder(folder.path);
    GlobalsBootstrap::EnsureGlobal(Service::PlayerInfo, ServiceTemplates::PlayerInfo());
    // Set through the new instance, because `profile` still points at the service from before the
    // reset.
    GLB_PlayerInfo::instance->TotalCoins = 0;
    WS_MenuUpgade& empty = Open();
    Run(1.0f);
    EXPECT_EQ(empty.txtTotalCoins->text, "coins");
}

TEST_F(UpgradeMenuTest, ASecondBuyDuringTheCountStartsFromTheValueShown) {
    profile->TotalCoins = 1000;
    WS_MenuUpgade& m = Open();
    // A full second lets the opening count from 0 to 1000 finish, so the next count starts from a
    // settled value.
    Run(1.0f);
    ASSERT_EQ(m.txtTotalCoins->text, "1000");
    m.Upgrade_RocketSpeed();  // 995
    // Half of the half-second count, so the number shown lies between 1000 and 995.
    Run(0.25f);
    float midway = m.currentNumber;
    EXPECT_GT(midway, 995.0f);
    EXPECT_LT(midway, 1000.0f);
    // The second step costs 14, hence 995 - 14 = 981. The count must start at the value on screen;
    // starting at 995 or 1000 would make the number jump.
    m.Upgrade_RocketSpeed();  // 981, counted down from what shows now
    EXPECT_FLOAT_EQ(m.initialNumber, midway);
    EXPECT_FLOAT_EQ(m.desiredNumber, 981.0f);
    // Again only half the time, so the target is not reached; the 0.3 s that follows brings the
    // total to 0.55 s.
    Run(0.25f);
    EXPECT_GT(std::stoi(m.txtTotalCoins->text), 981);
    Run(0.3f);
    EXPECT_EQ(m.txtTotalCoins->text, "981");
}

// Guards the link between each named button method and its profile field: a swapped pair would
// still take coins and raise a level, just on the wrong line.
TEST_F(UpgradeMenuTest, EachNamedBuyRaisesTheLineOfItsNameAndNoOther) {
    struct Case {
        const char* line;
        void (WS_MenuUpgade::*buy)();
    };
    const Case cases[] = {
        {"RocketSpeed", &WS_MenuUpgade::Upgrade_RocketSpeed},
        {"Boosters", &WS_MenuUpgade::Upgrade_Boosters},
        {"Wings", &WS_MenuUpgade::Upgrade_Wings},
        {"Shield", &WS_MenuUpgade::Upgrade_Shield},
        {"StormProtection", &WS_MenuUpgade::Upgrade_StormProtection},
        {"FuelTank", &WS_MenuUpgade::Upgrade_FuelTank},
        {"FuelConsumption", &WS_MenuUpgade::Upgrade_FuelConsumption},
        {"CoinItem", &WS_MenuUpgade::Upgrade_CoinItem},
        {"FuelItem", &WS_MenuUpgade::Upgrade_FuelItem},
        {"RepairItem", &WS_MenuUpgade::Upgrade_RepairItem},
    };
    // Far above the opening prices, so no buy in the loop is refused for lack of coins.
    profile->TotalCoins = 1000;
    WS_MenuUpgade& m = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::int32_t> before;
        // A snapshot of all levels before each buy, since earlier buys have already raised some of
        // them.
        for (const UpgradeLine& line : UpgradeLines()) before.push_back(profile->*line.level);
        (m.*c.buy)();
        for (std::size_t i = 0; i < kUpgradeLineCount; ++i) {
            const UpgradeLine& line = UpgradeLines()[i];
            // The name is wrapped in a string so that the text is compared and not two pointers.
            // The matching line must rise by exactly one, and the others by nothing.
            EXPECT_EQ(profile->*line.level, before[i] + (std::string(line.name) == c.line ? 1 : 0)) << line.name;
        }
    }
}

}  // namespace

/*
 * Checks the player profile component: the values its levels turn into, the loading and saving of
 * the player file, the single-instance rule and the limits of the coin total. Each test gets a
 * reset world and a temporary data folder, then creates the profile through the service template,
 * which runs the component's defaults and load. Value tests write level fields directly and
 * compare the results with tables of expected numbers. File tests save one profile, reset the
 * world and create another, so the data folder is what links the two. A profile reference ends
 * with the world that owns it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/scenes/ServiceTemplates.h"
#include "tests/unit/progression/TemporaryFolder.h"

using namespace engine;

namespace {

class PlayerInfoTest : public ::testing::Test {
protected:
    // The folder has to be set before a test creates a profile, because creation already looks for
    // the player file there. Resetting first removes a profile left by an earlier test, which
    // would otherwise make the new one a duplicate.
    void SetUp() override {
        World::Reset();
        DataFiles::SetFolder(folder.path);
    }
    void TearDown() override { World::Reset(); }

    // A profile created the way the bootstrap creates it (defaults, then the player file).
    static GLB_PlayerInfo& NewProfile() {
        // The world owns the object, so the returned reference is dead after World::Reset. Calling
        // this while a profile exists returns the newcomer, which removes itself at the end of the
        // frame, so a test wanting a new profile resets first.
        return *World::Instantiate(ServiceTemplates::PlayerInfo().object).GetComponent<GLB_PlayerInfo>();
    }
    // Plain field writes, without the clamping that loading applies. This lets a test set level 0
    // or a level beyond the tables.
    static void SetAllLevels(GLB_PlayerInfo& p, std::int32_t rocketLevel, std::int32_t bonusLevel) {
        p.rocketSpeed = p.rocketBoost = p.rocketWings = p.rocketShield = rocketLevel;
        p.rocketFuelTank = p.rocketFuelConsumption = p.rocketCloudField = rocketLevel;
        p.itemCoins = p.itemFuel = p.itemRepair = bonusLevel;
    }

    TemporaryFolder folder;
};

// Expected results for one level shared by the rocket lines. The booster increase has no column
// because it equals the level itself; reward is the line's share in the video amount before the
// division by ten.
struct RocketRow {
    std::int32_t level, speed, wings, shield, tank;
    float consumption;  // 9.6 + L x (-0.33), each step rounded to single precision
    std::int32_t reward;
};

// Every rocket level the profile can hold.
const RocketRow kRocketRows[] = {
    {1, 111, 1250, 5, 127, 9.27000046f, 5},      {2, 122, 1490, 10, 134, 8.94000053f, 7},
    {3, 133, 1720, 15, 141, 8.61000061f, 10},    {4, 144, 1940, 20, 148, 8.28000069f, 20},
    {5, 155, 2150, 25, 155, 7.95000029f, 30},    {6, 164, 1900, 30, 162, 7.62000036f, 50},
    {7, 173, 2050, 35, 169, 7.28999996f, 75},    {8, 182, 2200, 40, 176, 6.96000004f, 100},
    {9, 191, 2350, 45, 183, 6.63000011f, 150},   {10, 200, 2500, 50, 190, 6.30000019f, 200},
    {11, 204, 2650, 55, 197, 5.97000027f, 250},  {12, 208, 2800, 60, 204, 5.64000034f, 300},
    {13, 212, 2950, 65, 211, 5.31000042f, 400},  {14, 216, 3100, 70, 218, 4.98000002f, 500},
    {15, 220, 3250, 75, 225, 4.6500001f, 750},   {16, 224, 3400, 80, 232, 4.32000017f, 1000},
    {17, 228, 3550, 85, 239, 3.99000025f, 1333}, {18, 232, 3700, 90, 246, 3.66000032f, 1777},
    {19, 236, 3850, 95, 253, 3.32999992f, 2000}, {20, 240, 4000, 100, 260, 3.0f, 2000},
};

// The video amount is the whole-number average of the points of ten lines, seven rocket and three
// bonus. With one line at level 10 and nine at level 1 it is (200 + 45) / 10 = 24, the half being
// dropped.
TEST_F(PlayerInfoTest, RocketLinesFollowTheirTableAtEveryLevel) {
    GLB_PlayerInfo& p = NewProfile();
    for (const RocketRow& row : kRocketRows) {
        SCOPED_TRACE(row.level);
        // Puts the storm and bonus lines at level 1 too, since the amount checked below counts
        // them among its nine level 1 lines.
        SetAllLevels(p, 1, 1);
        p.rocketSpeed = p.rocketBoost = p.rocketWings = p.rocketShield = row.level;
        p.rocketFuelTank = p.rocketFuelConsumption = row.level;
        EXPECT_EQ(p.Rocket_SpeedValue(), row.speed);
        EXPECT_EQ(p.Rocket_BoostersIncrease(), row.level);
        EXPECT_EQ(p.Rocket_WingsValue(), row.wings);
        EXPECT_EQ(p.Rocket_ShieldValue(), row.shield);
        EXPECT_EQ(p.Rocket_FuelTankValue(), row.tank);
        // Repeated single-precision steps drift from the plain product, so a change of precision
        // or of the order of evaluation shows up here even when it is far too small to notice in
        // play.
        EXPECT_EQ(p.Rocket_FuelConsumptionValue(), row.consumption);  // exact, not near
        // The video amount over one line at this level and nine at level 1 (5 points each).
        p.rocketBoost = p.rocketWings = p.rocketShield = p.rocketFuelTank = p.rocketFuelConsumption = 1;
        EXPECT_EQ(p.GetAdvertisementRewardAmount(), (row.reward + 9 * 5) / 10);
    }
}

// Coins and fuel depend on their own level alone, while repair is a percentage of the shield
// value. Repair level 5 stands for 22 percent: of shield 100 that is 22, and of shield 5 it is
// 1.1, cut to 1. Level 4 gives 0.95 of shield 5, which is cut to 0 and not rounded up.
TEST_F(PlayerInfoTest, BonusLinesFollowTheirTableAtEveryLevel) {
    struct Row {
        std::int32_t level, coins, fuel, repairAtShield20, repairAtShield1;
    };
    const Row rows[] = {{1, 5, 10, 10, 0},   {2, 10, 20, 13, 0},   {3, 15, 30, 16, 0}, {4, 20, 40, 19, 0},
                        {5, 30, 50, 22, 1},  {6, 40, 60, 25, 1},   {7, 50, 70, 28, 1}, {8, 70, 80, 31, 1},
                        {9, 100, 90, 34, 1}, {10, 150, 100, 37, 1}};
    GLB_PlayerInfo& p = NewProfile();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        p.itemCoins = p.itemFuel = p.itemRepair = row.level;
        EXPECT_EQ(p.Item_CoinsValue(), row.coins);
        EXPECT_EQ(p.Item_FuelValue(), row.fuel);
        p.rocketShield = 20;
        EXPECT_EQ(p.Item_RepairValue(), row.repairAtShield20);
        p.rocketShield = 1;
        EXPECT_EQ(p.Item_RepairValue(), row.repairAtShield1);
    }
}

// The rows fit a cloud share of 0.95 - 0.04 x storm level and a black hole share of 1 - 0.015 x
// storm level, with fractions cut off. Speed level 1 is 111, so storm level 1 gives 101.01 and
// 109.335, expected as 101 and 109.
TEST_F(PlayerInfoTest, StormProtectionTakesARoundedShareOfTheTopSpeed) {
    struct Row {
        std::int32_t speedLevel, stormLevel, cloud, hole;
    };
    // Speed 10 with storm 9: 0.59 rounds below itself, so 200 x q lands under 118.
    const Row rows[] = {{1, 1, 101, 109}, {10, 9, 117, 173}, {20, 20, 36, 168}, {1, 20, 16, 77}, {20, 1, 218, 236}};
    GLB_PlayerInfo& p = NewProfile();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.speedLevel << "/" << row.stormLevel);
        p.rocketSpeed = row.speedLevel;
        p.rocketCloudField = row.stormLevel;
        EXPECT_EQ(p.Rocket_CloudFieldValue(), row.cloud);
        EXPECT_EQ(p.Rocket_BlackHoleFieldValue(), row.hole);
    }
}

// A level without a table row still has to give a defined number. Speed continues on a line, 7 x
// 25 + 100 = 275, whereas coins and repair at level 11 fall back to their level 1 results.
TEST_F(PlayerInfoTest, LevelsOutsideTheTablesUseTheGeneralRules) {
    GLB_PlayerInfo& p = NewProfile();
    p.rocketSpeed = 25;
    p.rocketWings = 0;
    p.itemCoins = 11;
    p.itemRepair = 11;
    p.rocketShield = 20;
    EXPECT_EQ(p.Rocket_SpeedValue(), 7 * 25 + 100);
    EXPECT_EQ(p.Rocket_WingsValue(), 1000);
    EXPECT_EQ(p.Item_CoinsValue(), 5);
    EXPECT_EQ(p.Item_RepairValue(), 10);
    // Levels without reward points add nothing to the video amount.
    SetAllLevels(p, 0, 0);
    EXPECT_EQ(p.GetAdvertisementRewardAmount(), 0);
}

// At the top the seven rocket lines bring 7 x 2000 = 14000 points, and the bonus lines add the
// rest of the 14600 behind 1460. A fresh profile repairs nothing, since 10 percent of shield 5 is
// cut to 0.
TEST_F(PlayerInfoTest, FreshAndMaximalProfilesGiveTheirKnownFlights) {
    GLB_PlayerInfo& p = NewProfile();
    EXPECT_EQ(p.TotalCoins, 0);
    EXPECT_EQ(p.GetAdvertisementRewardAmount(), 5);
    EXPECT_EQ(p.Item_RepairValue(), 0);
    SetAllLevels(p, 20, 10);
    EXPECT_EQ(p.GetAdvertisementRewardAmount(), 1460);
    EXPECT_EQ(p.Item_RepairValue(), 37);
    EXPECT_EQ(p.Item_CoinsValue(), 150);
}

// Covers a whole round trip. A coin total below zero comes back as 0, levels below 1 as 1, rocket
// levels above 20 as 20 and bonus levels above 10 as 10; levels within their range return
// unchanged.
TEST_F(PlayerInfoTest, CreationLoadsThePlayerFileWithClampsAndClearsTheAdStart) {
    {
        GLB_PlayerInfo& writer = NewProfile();
        writer.TotalCoins = -5;
        writer.rocketSpeed = 25;
        writer.rocketBoost = 0;
        writer.rocketWings = -3;
        writer.rocketShield = 7;
        writer.rocketFuelTank = 20;
        writer.rocketFuelConsumption = 19;
        writer.rocketCloudField = 1;
        writer.itemCoins = 11;
        writer.itemFuel = 10;
        writer.itemRepair = 9;
        writer.rocketWithAd = true;
        writer.SavePlayer();
        // Without this reset the next profile would be a duplicate of the writer and remove
        // itself. The block keeps the writer's name from being used after its object is gone.
        World::Reset();
    }
    GLB_PlayerInfo& p = NewProfile();
    const std::vector<std::int32_t> loaded = {
        p.TotalCoins,     p.rocketSpeed,           p.rocketBoost,      p.rocketWings, p.rocketShield,
        p.rocketFuelTank, p.rocketFuelConsumption, p.rocketCloudField, p.itemCoins,   p.itemFuel,
        p.itemRepair};
    EXPECT_EQ(loaded, (std::vector<std::int32_t>{0, 20, 1, 1, 7, 20, 19, 1, 10, 10, 9}));
    // It was true when the writer saved, so a new profile starts without the ad start whatever the
    // earlier session had set.
    EXPECT_FALSE(p.rocketWithAd);
    EXPECT_EQ(p.nMax_rocketSpeed, 20);
    EXPECT_EQ(p.nMax_itemRepair, 10);
}

// The two values are those of level 1. The empty folder shows that creating a profile does not
// save it, so a player file appears through a save and not through a mere start.
TEST_F(PlayerInfoTest, WithoutAFileTheDefaultsStandAndNothingIsWritten) {
    GLB_PlayerInfo& p = NewProfile();
    EXPECT_EQ(p.Rocket_SpeedValue(), 111);
    EXPECT_EQ(p.Rocket_FuelTankValue(), 127);
    EXPECT_TRUE(folder.Names().empty());
}

// The reset also restores the level limits, here wings from 3 back to 20. The ad start outlives
// it, unlike at creation, where it is cleared.
TEST_F(PlayerInfoTest, InitPlayerInfoResetsProgressButKeepsTheAdStart) {
    GLB_PlayerInfo& p = NewProfile();
    SetAllLevels(p, 12, 7);
    p.TotalCoins = 900;
    p.nMax_rocketWings = 3;
    p.rocketWithAd = true;
    p.InitPlayerInfo();
    EXPECT_EQ(p.TotalCoins, 0);
    EXPECT_EQ(p.rocketWings, 1);
    EXPECT_EQ(p.itemRepair, 1);
    EXPECT_EQ(p.nMax_rocketWings, 20);
    EXPECT_TRUE(p.rocketWithAd);
}

TEST_F(PlayerInfoTest, ASecondProfileRemovesItselfAndKeepsTheFirst) {
    GLB_PlayerInfo& first = NewProfile();
    first.TotalCoins = 42;
    GameObject& secondObject = World::Instantiate(ServiceTemplates::PlayerInfo().object);
    World::RunFrame(0.016f);  // removal happens at the end of the frame
    EXPECT_EQ(GLB_PlayerInfo::instance, &first);
    EXPECT_EQ(GLB_PlayerInfo::Instance(), &first);
    EXPECT_EQ(first.TotalCoins, 42);
    bool secondAlive = false;
    // The second object may already be freed, so its address is compared and never followed;
    // isDestroyed is asked of an object the world still holds.
    for (auto& o : World::Objects()) secondAlive |= o.get() == &secondObject && !o->isDestroyed();
    EXPECT_FALSE(secondAlive);
    // The first survives a scene load; once it is gone the slot is free for the next bootstrap.
    World::Destroy(first.gameObject());
    World::RunFrame(0.016f);
    EXPECT_EQ(GLB_PlayerInfo::instance, nullptr);
}

// A sum beyond the 32-bit range is held at the nearer limit instead of wrapping: kMax - 10 plus 11
// stays kMax, and kMin + 5 minus 6 stays kMin. Sums inside the range stay exact, even from extreme
// operands, as kMax + kMin = -1 shows.
TEST_F(PlayerInfoTest, CoinCreditsStopAtThe32BitLimitsAndTheLimitIsSaved) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Row {
        std::int32_t total, amount, expected;
    };
    // clang-format off
    const Row rows[] = {
        {100, 57, 157},
        {100, -30, 70},
        {kMax - 10, 10, kMax},
        {kMax - 10, 11, kMax},
        {kMax, kMax, kMax},
        {kMax, -1, kMax - 1},
        {kMin + 5, -6, kMin},
        {kMin, kMin, kMin},
        {kMax, kMin, -1},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.total) + " + " + std::to_string(row.amount));
        World::Reset();
        GLB_PlayerInfo& p = NewProfile();
        p.TotalCoins = row.total;
        p.Add_TotalCoins(row.amount);
        EXPECT_EQ(p.TotalCoins, row.expected);
    }

    // A total held at the limit is written as it stands and reads back as the same.
    World::Reset();
    GLB_PlayerInfo& p = NewProfile();
    p.TotalCoins = kMax - 3;
    // Only 3 coins fit below the limit, so the other 997 are dropped. The clamp at loading has a
    // lower bound of 0 and must leave this largest total untouched.
    p.Add_TotalCoins(1000);
    p.SavePlayer();
    World::Reset();
    EXPECT_EQ(NewProfile().TotalCoins, kMax);
}

}  // namespace

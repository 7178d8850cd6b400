/*
 * Checks the rules of a flight: health, fuel, coins, height, speed, steering and how a flight
 * ends. The fixture builds a rocket, its controller and a records component in an otherwise empty
 * world, links them, and runs one frame so that they start and the profile becomes available.
 * Tests then set the figures they need and either call a rule directly or deliver a touch by hand,
 * which avoids waiting for physics. Table tests rebuild the whole flight for a row where leftovers
 * would matter. The profile is saved in a temporary folder that outlives these rebuilds, so a
 * later instance can read it back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "../progression/TemporaryFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/flight/GP_Records.h"
#include "game/flight/RocketMovement.h"
#include "game/flight/WS_GamePlay.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/scenes/ServiceTemplates.h"
#include "game/world/GP_SpawnedObjects.h"

using namespace engine;

// Sets up speed, surroundings and the last tick directly, so a test can begin in any state without
// flying there. It stands outside the unnamed namespace, where a declaration in a header can refer
// to it by name.
struct RocketMovementTestAccess {
    static void SetSpeed(RocketMovement& r, std::int32_t speed) { r.RocketSpeed = speed; }
    static void SetFields(RocketMovement& r, bool cloud, bool hole, float lastTick) {
        r.InBCloud = cloud;
        r.InBlackHole = hole;
        r.lastTimestamp = lastTick;
    }
    static float LastTick(const RocketMovement& r) { return r.lastTimestamp; }
};

namespace {

// A flight without a display: the profile, the controller with its figures, and the rocket.
class FlightRulesTest : public ::testing::Test {
protected:
    // Table tests also call this for each row. Everything is rebuilt then, so a reference to an
    // object of the row before must not be used again.
    void SetUp() override { Build(false); }
    // With the lower start that a restart can ask for, the profile exists before the flight.
    void Build(bool rocketWithAd) {
        World::Reset();
        Input::Reset();
        // The folder belongs to the fixture and not to the world, so a profile saved before a
        // rebuild is still there after it.
        DataFiles::SetFolder(folder.path);
        if (rocketWithAd)
            World::Instantiate(ServiceTemplates::PlayerInfo().object).GetComponent<GLB_PlayerInfo>()->rocketWithAd =
                true;
        radar = &GameObject::Create("RadarPos");
        radar->transform().SetPosition({3, 5, 1});
        GameObject& rocketObj = GameObject::Create("Rocket");
        rocketObj.SetTag(Tags::Player);
        body = &rocketObj.AddComponent<Rigidbody2D>();
        // Without gravity the rocket stays at the height a test puts it.
        body->SetGravityScale(0.0f);
        rocketObj.AddComponent<BoxCollider2D>();
        GameObject& flameObj = GameObject::Create("Flame", &rocketObj.transform());
        flame = &flameObj.AddComponent<SpriteRenderer>();
        rocket = &rocketObj.AddComponent<RocketMovement>();
        // This link and those set on the controller below must be in place before the frame at the
        // end, in which the components start.
        rocket->EngineSprite = flame;

        GameObject& controller = GameObject::Create("GamePlay");
        records = &controller.AddComponent<GP_Records>();
        game = &controller.AddComponent<WS_GamePlay>();
        // In a normal build nothing else makes a profile: the controller gets it from this
        // template.
        game->_Globals = {ServiceTemplates::PlayerInfo()};
        game->csRecords = records;
        game->cs_Rocket = rocket;
        game->rbPlayer = body;
        game->RadarPos = &radar->transform();
        rocket->_GamePlay = game;
        World::RunFrame(0.02f);  // the starts
        // Read only after the frame, since the profile may not exist before the controller has
        // started.
        profile = GLB_PlayerInfo::instance;
    }
    void TearDown() override {
        Input::Reset();
        World::Reset();
    }

    GP_SpawnedObjects& Spawned(const char* tag, std::int32_t hitValue) {
        GameObject& o = GameObject::Create(tag);
        o.SetTag(tag);
        // Far from the rocket, so that physics reports no touch by itself and only Touch counts.
        o.transform().SetPosition({30, 30, 0});
        o.AddComponent<BoxCollider2D>();
        auto& s = o.AddComponent<GP_SpawnedObjects>();
        s.hitValue = hitValue;
        return s;
    }
    // Calls the rocket's handler directly. One object can therefore be touched several times in a
    // row without leaving and entering again.
    void Touch(GP_SpawnedObjects& s) { rocket->OnTriggerEnter2D(*s.gameObject().GetComponent<BoxCollider2D>()); }

    TemporaryFolder folder;
    // The world owns what these point to. Build renews them, and after a World::Reset they must
    // not be followed.
    GameObject* radar = nullptr;
    Rigidbody2D* body = nullptr;
    SpriteRenderer* flame = nullptr;
    RocketMovement* rocket = nullptr;
    GP_Records* records = nullptr;
    WS_GamePlay* game = nullptr;
    GLB_PlayerInfo* profile = nullptr;
};

TEST_F(FlightRulesTest, StartTakesTheProfilesValues) {
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(game->MaxHealth, 5.0f);
    EXPECT_EQ(game->Health, 5.0f);
    EXPECT_EQ(game->MaxFuel, 127);
    EXPECT_EQ(game->Fuel, 127.0f);
    EXPECT_EQ(game->FuelConsumption, profile->Rocket_FuelConsumptionValue());
    // Five percent of 5 is 0.25, which truncates to 0. The minimum of 1 is applied when damage is
    // dealt, not here.
    EXPECT_EQ(game->HealthDecreaseBlackHole, 0);
    EXPECT_EQ(rocket->MaxSpeed, 111);
    EXPECT_EQ(rocket->BlackCloudSpeed, 101);
    EXPECT_EQ(rocket->BlackHoleSpeed, 109);
    EXPECT_EQ(rocket->wingsSpeed, 1250.0f);
    EXPECT_EQ(rocket->BoosterIncrease, 1);
    EXPECT_TRUE(game->canPlay());
    // The flight has begun, but the engine stays off until the countdown is over.
    EXPECT_FALSE(rocket->MoveShip);
}

TEST_F(FlightRulesTest, ALowerStartMovesTheRocketButNotTheRadarNorTheHeight) {
    // Replaces the flight that SetUp has already built.
    Build(true);
    EXPECT_EQ(body->position().y, -0.71f);
    // The radar stays where the scene put it, on the rocket (it rides with the camera there).
    EXPECT_EQ(radar->transform().position(), Vector3(3, 5, 1));
    World::RunFrame(0.02f);
    // -0.71 rounds to -1, while the greatest height begins at 0 and only rises, so a low start
    // never makes it negative.
    EXPECT_EQ(game->CurrentHeight, -1);
    EXPECT_EQ(game->MaxHeight, 0);
    // At the end the radar leaves the view.
    game->EndGame();
    EXPECT_EQ(radar->transform().position().y, -500.0f);
    EXPECT_EQ(radar->transform().position().z, 1.0f);
}

TEST_F(FlightRulesTest, HeightRoundsHalvesToEven) {
    struct Row {
        float y;
        std::int32_t height;
    };
    // 2.5 and -0.5 tell the rounding rule apart: rounding halves away from zero would give 3 and
    // -1. The row 2.51 shows that only exact halves are special.
    for (const Row& row : {Row{2.5f, 2}, Row{3.5f, 4}, Row{-0.5f, 0}, Row{2.51f, 3}}) {
        body->SetPosition({0, row.y});
        game->UpdateHeight();
        EXPECT_EQ(game->CurrentHeight, row.height) << row.y;
    }
    // The rows share one flight, so this is the highest of them and not the last, which was 3.
    EXPECT_EQ(game->MaxHeight, 4);
    EXPECT_EQ(records->HighestReach, 4);
}

TEST_F(FlightRulesTest, ADryRocketHighUpIsDestroyedEightSecondsLater) {
    body->SetPosition({0, 60});
    // A nearly empty tank, so it runs dry soon by normal consumption and the whole path from the
    // last fuel to the end is covered.
    game->Fuel = 0.5f;
    rocket->MoveShip = true;
    float emptyAt = -1.0f;
    const float frame = 1.0f / 60.0f;
    // The bound of 20 seconds ends the loop if the rocket is never removed; the checks below then
    // fail instead of the test hanging.
    for (int i = 0; i < 20 * 60 && rocket->gameObject().activeSelf(); ++i) {
        World::RunFrame(frame);
        if (emptyAt < 0 && rocket->NoFuel) emptyAt = Time::time;
    }
    ASSERT_GT(emptyAt, 0.0f);
    EXPECT_FALSE(rocket->gameObject().activeSelf());
    // Both moments are seen only at the end of a frame, so they can be off by about a frame.
    EXPECT_NEAR(Time::time - emptyAt, 8.0f, frame * 1.5f);
    EXPECT_FALSE(game->canPlay());
    EXPECT_EQ(profile->TotalCoins, 60);  // the height it started at, in coins
}

TEST_F(FlightRulesTest, DamageCostsAtLeastOneAndTheLastHitIsNotCounted) {
    struct Row {
        float health;
        std::int32_t hp;
        float healthAfter;
        std::int32_t counted;
        bool ended;
    };
    // Damages of 0 and -4 both cost 1, so a hit cannot heal. In the last two rows health ends at
    // exactly 0, also when 9 is taken from 3, and the damage record stays at 0.
    const Row rows[] = {
        {50, 7, 43, 7, false}, {50, 0, 49, 1, false}, {50, -4, 49, 1, false}, {7, 7, 0, 0, true}, {3, 9, 0, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.health << " hit " << row.hp);
        SetUp();
        game->MaxHealth = 100;
        game->Health = row.health;
        game->EnemyHit(row.hp);
        EXPECT_EQ(game->Health, row.healthAfter);
        EXPECT_EQ(records->MostDamageReceived, row.counted);
        // The enemy counts as destroyed even when the hit ends the flight; only the damage is left
        // out.
        EXPECT_EQ(records->MostEnemyDestroyed, 1);
        EXPECT_EQ(game->canPlay(), !row.ended);
        EXPECT_EQ(rocket->gameObject().activeSelf(), !row.ended);
    }
}

TEST_F(FlightRulesTest, BlackHoleTicksCostFivePercentOfFullHealthButAtLeastOne) {
    game->Health = 5;
    game->InBlackHole();  // shield level 1: 5 x 0.05 truncates to 0, so 1
    EXPECT_EQ(game->Health, 4.0f);
    EXPECT_EQ(records->MostDamageReceived, 1);
}

TEST_F(FlightRulesTest, RepairRestoresUpToFullAndCountsOnlyWhatItRestored) {
    struct Row {
        float health, maxHealth;
        std::int32_t add;
        float healthAfter;
        std::int32_t repaired;
    };
    // 90 + 37 stops at 100 and counts 10. From 4.5 to 5 only half a point is restored, which
    // counts as 0.
    const Row rows[] = {{50, 100, 13, 63, 13}, {90, 100, 37, 100, 10}, {100, 100, 37, 100, 0},
                        {3, 5, 0, 3, 0},       {4.5f, 5, 1, 5, 0},     {87, 100, 13, 100, 13}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.health << " + " << row.add);
        SetUp();
        game->Health = row.health;
        game->MaxHealth = row.maxHealth;
        game->HealthAddValue = row.add;
        game->AddHealth();
        EXPECT_EQ(game->Health, row.healthAfter);
        EXPECT_EQ(records->MostRepaired, row.repaired);
        // The pickup itself is counted even where nothing was restored.
        EXPECT_EQ(records->BonusRepair, 1);
    }
}

TEST_F(FlightRulesTest, RefuelFillsUpToTheTank) {
    struct Row {
        float fuel, add, fuelAfter;
    };
    // 120 + 10 stops at the tank's 127, and a full tank stays as it is.
    const Row rows[] = {{100, 10, 110}, {120, 10, 127}, {0, 100, 100}, {127, 10, 127}};
    for (const Row& row : rows) {
        SetUp();
        game->Fuel = row.fuel;
        game->FuelAdd = row.add;
        game->AddFuel();
        EXPECT_EQ(game->Fuel, row.fuelAfter) << row.fuel << " + " << row.add;
        // A bonus picked up with a full tank is counted too.
        EXPECT_EQ(records->BonusFuel, 1);
    }
}

TEST_F(FlightRulesTest, ACoinIsWorthItsBaseAndOneMoreForEveryFullTenUnitsOfHeight) {
    struct Row {
        float y;
        std::int32_t coins;
    };
    // At 35 there are three full tens, so 5 + 3 = 8. 9.9 still gives 5, so the height is not
    // rounded first. Below zero the tens are cut towards zero: -0.71 takes nothing off and -15
    // takes off one, where rounding down would take off one and two.
    const Row rows[] = {{9.9f, 5}, {10.0f, 6}, {35.0f, 8}, {-0.71f, 5}, {-15.0f, 4}};
    for (const Row& row : rows) {
        SetUp();
        body->SetPosition({0, row.y});
        game->AddCoin();
        EXPECT_EQ(game->CoinsColected, row.coins) << "y " << row.y;
        EXPECT_EQ(records->BonusCoins, 1);
    }
}

TEST_F(FlightRulesTest, TheEndCreditsAtLeastFiveHeightCoinsOnceAndSavesTheProfile) {
    struct Row {
        std::int32_t maxHeight, coins, credited;
    };
    // The credit is the greatest height, but at least 5, plus the coins collected: 3 and 0 give 5,
    // 40 and 17 give 57.
    const Row rows[] = {{3, 0, 5}, {5, 0, 5}, {6, 0, 6}, {40, 17, 57}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.maxHeight);
        SetUp();
        // Set for each row, because the folder may still hold the total saved by the row before.
        profile->TotalCoins = 100;
        game->MaxHeight = row.maxHeight;
        game->CoinsColected = row.coins;
        game->EndGame();
        game->EndGame();  // a second cause in the same step changes nothing
        EXPECT_EQ(profile->TotalCoins, 100 + row.credited);
        // The flight's own coin figure now includes the height coins, so a second credit based on
        // it would pay them twice.
        EXPECT_EQ(game->CoinsColected, row.credited);
        EXPECT_FALSE(rocket->gameObject().activeSelf());
        // Both are zeroed, so the ended rocket has no speed or turning power left.
        EXPECT_EQ(rocket->MaxSpeed, 0);
        EXPECT_EQ(rocket->wingsSpeed, 0.0f);
        // The profile file holds the new total.
        World::Reset();
        // The old profile went with the reset, so the total can only come from the file.
        GLB_PlayerInfo& reloaded =
            *World::Instantiate(ServiceTemplates::PlayerInfo().object).GetComponent<GLB_PlayerInfo>();
        EXPECT_EQ(reloaded.TotalCoins, 100 + row.credited);
    }
}

TEST_F(FlightRulesTest, TheSpeedModelRunsOneBranchPerFrame) {
    struct Row {
        const char* name;
        bool cloud, hole;
        std::int32_t speed, booster, tempBoost;
        // Whether enough time has passed since the last tick; gains, the hit countdown and black
        // hole damage depend on it.
        bool tickDue;
        float frameStep;
        std::int32_t speedAfter, tempBoostAfter;
        bool tickTaken, blackHoleDamage;
    };
    // Top speed 200; a black cloud caps it at 100, a black hole at 150.
    const Row rows[] = {
        {"open sky gains the booster step", false, false, 20, 2, 0, true, 0.016f, 22, 0, true, false},
        {"open sky waits for the tick", false, false, 20, 2, 0, false, 0.016f, 20, 0, false, false},
        {"open sky caps at the top speed", false, false, 195, 20, 0, true, 0.016f, 200, 0, true, false},
        {"at top speed no tick is taken", false, false, 200, 2, 5, true, 0.016f, 200, 5, false, false},
        {"after a hit ticks bring no gain", false, false, 20, 2, 5, true, 0.016f, 20, 4, true, false},
        {"a cloud slows a fast rocket", true, false, 150, 2, 0, true, 0.1f, 90, 0, false, false},
        {"a very short frame slows by 0", true, false, 150, 2, 0, true, 0.001f, 150, 0, false, false},
        {"booster 1 gains nothing in a cloud", true, false, 90, 1, 0, true, 0.016f, 90, 0, true, false},
        {"a cloud gains half the step up to its cap", true, false, 95, 20, 0, true, 0.016f, 100, 0, true, false},
        {"a stalled rocket creeps on at 1", true, false, 0, 1, 0, true, 0.016f, 1, 0, true, false},
        {"a cloud leaves the hit countdown alone", true, false, 90, 4, 5, true, 0.016f, 92, 5, true, false},
        {"a hole slows and still hurts", false, true, 160, 4, 0, true, 0.1f, 100, 0, true, true},
        {"a hole gains half the step and hurts", false, true, 100, 4, 0, true, 0.016f, 102, 0, true, true},
        {"a hole hurts only on ticks", false, true, 100, 4, 0, false, 0.016f, 100, 0, false, false},
        {"cloud and hole: the cloud rules", true, true, 90, 4, 0, true, 0.016f, 92, 0, true, false},
    };
    for (const Row& row : rows) {
        // Names the row in a failure message, since the checks below are the same for all rows.
        SCOPED_TRACE(row.name);
        SetUp();
        game->Health = 50;
        game->MaxHealth = 100;
        game->HealthDecreaseBlackHole = 5;
        rocket->MoveShip = true;
        rocket->MaxSpeed = 200;
        rocket->BlackCloudSpeed = 100;
        // Taken off the top speed and not used as a cap itself: 200 - 50 = 150. Likewise the
        // cloud's 100 leaves 200 - 100 = 100.
        rocket->BlackHoleSpeed = 50;
        // In a cloud or hole half of this is gained, in whole numbers: 4 gives 2, so 90 becomes
        // 92, and 1 gives 0. From 95 a half step of 10 would pass the cloud's cap and stops at
        // 100.
        rocket->BoosterIncrease = row.booster;
        rocket->tempBoosterIncr = row.tempBoost;
        Time::time = 10.0f;
        // Slowing depends on the frame's length: both slowing rows lose 60 in 0.1 s. The same rate
        // gives 0.6 in 0.001 s, which truncates to 0. The clock is set after SetUp, because the
        // frame run there would overwrite it.
        Time::deltaTime = row.frameStep;
        // 0.1 s since the last tick is enough for a new one, 0.05 s is not.
        const float lastTick = row.tickDue ? 9.9f : 9.95f;
        RocketMovementTestAccess::SetSpeed(*rocket, row.speed);
        RocketMovementTestAccess::SetFields(*rocket, row.cloud, row.hole, lastTick);
        // Called directly, so exactly one update runs, at the clock values set above.
        rocket->Update();
        EXPECT_EQ(rocket->rocketSpeed(), row.speedAfter);
        EXPECT_EQ(rocket->tempBoosterIncr, row.tempBoostAfter);
        // A taken tick stores the current time; otherwise the old stamp must stay, or waiting
        // would start over on each frame.
        EXPECT_EQ(RocketMovementTestAccess::LastTick(*rocket), row.tickTaken ? 10.0f : lastTick);
        EXPECT_EQ(game->Health, row.blackHoleDamage ? 45.0f : 50.0f);
    }
}

TEST_F(FlightRulesTest, EnemyHitsSlowTheRocketAndCostMoreWhileOutOfFuel) {
    struct Row {
        std::int32_t speed, speedAfter;
    };
    // A hit takes off a third of the speed in whole numbers: 20 loses 6, 200 loses 66, and 2 or 1
    // lose nothing because the third truncates to 0.
    for (const Row& row : {Row{20, 14}, Row{2, 2}, Row{1, 1}, Row{200, 134}}) {
        SetUp();
        game->Health = 100;
        game->MaxHealth = 100;
        RocketMovementTestAccess::SetSpeed(*rocket, row.speed);
        Touch(Spawned(Tags::Enemy, 2));
        EXPECT_EQ(rocket->rocketSpeed(), row.speedAfter) << row.speed;
        // For the next 20 ticks in open sky the rocket gains no speed; each such tick takes one
        // off this count.
        EXPECT_EQ(rocket->tempBoosterIncr, 20);
        EXPECT_EQ(game->Health, 98.0f);
    }
    // Continues with the flight of the last row, where health is 98 and one enemy has been
    // counted.
    GP_SpawnedObjects& enemy = Spawned(Tags::Enemy, 2);
    rocket->NoFuelLeft();
    Touch(enemy);
    // Without fuel the multiplier is raised before it is used: the first hit costs 2 x 3 = 6, the
    // second 2 x 5 = 10.
    EXPECT_EQ(game->Health, 98.0f - 6.0f);
    Touch(enemy);
    EXPECT_EQ(game->Health, 92.0f - 10.0f);
    EXPECT_EQ(records->MostEnemyDestroyed, 3);
    // A fuel bonus brings the power back, but the raised multiplier stays.
    Touch(Spawned(Tags::Fuel, 0));
    EXPECT_TRUE(rocket->MoveShip);
    EXPECT_FALSE(rocket->NoFuel);
    EXPECT_EQ(flame->color.a, 1.0f);
    // Weightless again, so the fall that comes with an empty tank is over.
    EXPECT_EQ(body->gravityScale(), 0.0f);
    Touch(enemy);
    // Still 2 x 5: with fuel back the multiplier no longer grows, but it does not drop either.
    EXPECT_EQ(game->Health, 82.0f - 10.0f);
}

TEST_F(FlightRulesTest, BonusesAndTheGroundReachTheController) {
    game->Fuel = 20;
    game->FuelAdd = 10;
    Touch(Spawned(Tags::Fuel, 0));
    EXPECT_EQ(game->Fuel, 30.0f);
    EXPECT_FALSE(rocket->MoveShip);  // during the countdown a fuel bonus only fills the tank
    Touch(Spawned(Tags::Coin, 5));
    EXPECT_EQ(game->CoinsColected, 5);
    Touch(Spawned(Tags::Health, 0));
    EXPECT_EQ(records->BonusRepair, 1);
    // A hit value alone has no effect on whether the flight goes on; the tag decides what a touch
    // does.
    Touch(Spawned("Untagged", 9));
    EXPECT_TRUE(game->canPlay());
    // The ground ends the flight at once, whatever health is left.
    Touch(Spawned(Tags::Ground, 0));
    EXPECT_FALSE(game->canPlay());
    EXPECT_FALSE(rocket->gameObject().activeSelf());
}

TEST_F(FlightRulesTest, SteeringFollowsThePointerHalvesAndStopsAtNinetyDegrees) {
    struct Row {
        float rotation;
        bool held;
        float x;
        float before, after;
    };
    // Turning speed times the step: 1250 x 0.02 = 25.
    const float turn = 1250.0f * 0.02f;
    // Left of the middle turns by +25 and right of it by -25. Past 90 degrees only the outward
    // turn is stopped: 90.01 held left gives 0, while 120 held right may still turn back. Letting
    // go stops the turn. Exactly in the middle, at 540, neither side applies and the 7 stays as it
    // was.
    const Row rows[] = {
        {0, true, 100, 0, turn},      {0, true, 1000, 0, -turn},   {89.9f, true, 100, 0, turn},
        {90.01f, true, 100, turn, 0}, {120, true, 1000, 0, -turn}, {-90.01f, true, 1000, -turn, 0},
        {-95, true, 100, 0, turn},    {30, false, 100, turn, 0},   {30, true, 540, 7, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.rotation << " x " << row.x << (row.held ? " held" : " up"));
        SetUp();
        rocket->MoveShip = true;
        body->SetRotation(row.rotation);
        body->SetAngularVelocity(row.before);
        Input::SetPointer(row.held, {row.x, 900});
        // FixedUpdate is called directly here, so the step's length has to be supplied by hand.
        Time::deltaTime = Time::fixedDeltaTime;
        rocket->FixedUpdate();
        EXPECT_NEAR(body->angularVelocity(), row.after, 1e-4f);  // kept in radians inside the body
    }
}

TEST_F(FlightRulesTest, OutOfFuelTheRocketTumblesClockwiseFasterEveryStep) {
    rocket->NoFuelLeft();
    // The flame is hidden through its alpha; the sprite itself stays.
    EXPECT_EQ(flame->color.a, 0.0f);
    EXPECT_EQ(rocket->TimeToDestroy, 8.0f);
    // Each call raises the tumbling rate by 10 before using it, from 600 to 610 here. No physics
    // step runs between the calls, so the rotation stays what the test set.
    rocket->FixedUpdate();
    EXPECT_EQ(body->gravityScale(), 0.1f);
    EXPECT_FLOAT_EQ(body->angularVelocity(), -(610.0f * 0.02f));
    rocket->FixedUpdate();
    EXPECT_FLOAT_EQ(body->angularVelocity(), -(620.0f * 0.02f));
    body->SetRotation(30);
    rocket->FixedUpdate();
    // At a tilt of 30 degrees the turn has the opposite sign, while the rate goes on growing to
    // 630.
    EXPECT_FLOAT_EQ(body->angularVelocity(), 630.0f * 0.02f);
    body->SetRotation(-185);
    rocket->FixedUpdate();
    EXPECT_EQ(body->angularVelocity(), 0.0f);
    // Past -180 the turn stops and the rate is no longer raised, so it is still 630.
    EXPECT_EQ(rocket->rotateNoFuel(), 630.0f);
}

TEST_F(FlightRulesTest, TheEndCreditOfAProfileNearTheLimitStopsAtTheLimitAndIsSaved) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Leaves room for only 20 coins, while the credit is 40 + 17 = 57. A plain 32-bit sum would
    // overflow, so the addition has to stop at the limit.
    profile->TotalCoins = kMax - 20;
    game->MaxHeight = 40;
    game->CoinsColected = 17;
    game->EndGame();
    EXPECT_EQ(profile->TotalCoins, kMax) << "57 coins more than the limit allows";
    World::Reset();
    GLB_PlayerInfo& reloaded =
        *World::Instantiate(ServiceTemplates::PlayerInfo().object).GetComponent<GLB_PlayerInfo>();
    EXPECT_EQ(reloaded.TotalCoins, kMax) << "a negative total would load as 0";
}

}  // namespace

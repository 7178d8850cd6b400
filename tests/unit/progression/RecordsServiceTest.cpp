// The records service with its two files: start-up order, the end-of-flight check, waiting
// rewards, the reset, and loaders that take what a file holds or leave the values alone.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/progression/GLB_Records.h"
#include "game/progression/NrbfStream.h"
#include "game/progression/SLM_Achievements.h"
#include "game/progression/SLM_Records.h"
#include "game/scenes/ServiceTemplates.h"
#include "tests/unit/progression/DataFolderTest.h"
#include "tests/unit/progression/NrbfTestStreams.h"

namespace {

using engine::DataFiles;
using engine::World;
using namespace nrbf_test;

// The helpers build on each other to reach three stages: created but not started, started with the
// files read, and launched again over the files an earlier service left. A test that needs stored
// data writes its files before the stage that reads them.
class RecordsServiceTest : public DataFolderTest {
protected:
    // The service as the bootstrap creates it, before its first frame.
    GLB_Records& Create() {
        // Goes through the bootstrap's own entry point, so the object gets registered in
        // GLB_Records::instance as in the game. The files are still unread at this stage.
        GlobalsBootstrap::EnsureGlobal(Service::Records, ServiceTemplates::Records());
        EXPECT_NE(GLB_Records::instance, nullptr);
        return *GLB_Records::instance;
    }
    // The service after its start-up has read the files.
    GLB_Records& Started() {
        GLB_Records& records = Create();
        // A frame of zero length is enough to run the start-up, which sets up the goals and flags
        // and then reads both files, without any game time passing.
        World::RunFrame(0.0f);
        EXPECT_TRUE(records.RecordsLoaded);
        return records;
    }
    // A new launch of the game: every object gone, the service created and started anew.
    GLB_Records& Relaunched() {
        // The files stay on disk while every object goes, so what the new service knows must have
        // come from them. References from before the call are dead afterwards.
        World::Reset();
        return Started();
    }
};

// The order here is the category order used throughout: height, time alive, enemies destroyed,
// damage received, damage repaired, bonuses. It is also the order of the six numbers in the
// records file and of CheckNewRecords' parameters, so changing one means changing all.
std::array<std::int32_t, 6> RecordsOf(const GLB_Records& r) {
    return {r.MaxHightReached, r.LongestTimeAlive, r.MostEnemyDestroyed,
            r.MostDmgReceived, r.MostDmgRepaired,  r.MostBonusesCollected};
}

// Returns pointers to the live vectors, not copies, so a test can set flags through them and also
// check that a ladder row refers to the very same vector. They hold as long as the service lives.
std::array<std::vector<bool>*, 6> FlagsOf(GLB_Records& r) {
    return {&r.collectedHeight,     &r.collectedAlive,     &r.collectedDestroy,
            &r.collectedDmgReceive, &r.collectedDmgRepair, &r.collectedBonuses};
}

// Changes memory alone and saves nothing, which lets a test give the service records while the
// disk still has no file.
void SetRecords(GLB_Records& r, const std::array<std::int32_t, 6>& v) {
    r.MaxHightReached = v[0];
    r.LongestTimeAlive = v[1];
    r.MostEnemyDestroyed = v[2];
    r.MostDmgReceived = v[3];
    r.MostDmgRepaired = v[4];
    r.MostBonusesCollected = v[5];
}

// The class name and the member name are both part of the format: the loader refuses a file where
// either one differs.
NrbfRecord RecordsFile(std::vector<std::int32_t> stats) {
    return {"SLM_Records+RecordsData", {IntMember("stats", std::move(stats))}};
}

// Goals and flags are empty until the first frame, so before it a query has nothing to walk and
// answers false. The stored height of -7 has to come back as it is, since records are loaded
// without a clamp, unlike the levels and coins of the player profile.
TEST_F(RecordsServiceTest, StartsOnItsFirstFrameAndReadsBothFiles) {
    WriteFile("/records.sav", WriteNrbf(RecordsFile({-7, 20, 3, 0, 0, 12})));
    WriteFile("/achievements.sav", WriteNrbf(AchievementsRecord()));

    GLB_Records& records = Create();
    EXPECT_EQ(records.gameObject().name(), "_Records");
    // Created, not started: nothing set, nothing read, and the queries answer false.
    EXPECT_FALSE(records.RecordsLoaded);
    EXPECT_EQ(RecordsOf(records), (std::array<std::int32_t, 6>{}));
    EXPECT_TRUE(records.goalHeight.empty());
    EXPECT_TRUE(records.collectedHeight.empty());
    EXPECT_FALSE(records.HasUncollectedAchievement());

    World::RunFrame(0.0f);
    EXPECT_TRUE(records.RecordsLoaded);
    EXPECT_EQ(RecordsOf(records), (std::array<std::int32_t, 6>{-7, 20, 3, 0, 0, 12})) << "stored unclamped";
    EXPECT_EQ(records.goalHeight, (std::vector<std::int32_t>{40, 70, 100, 150, 200, 300, 500, 750, 1000}));
    EXPECT_EQ(records.goalAlive, (std::vector<std::int32_t>{15, 40, 90, 120, 180, 240, 300}));
    EXPECT_EQ(records.goalDestroy, (std::vector<std::int32_t>{5, 10, 20, 30, 40, 50}));
    EXPECT_EQ(records.goalDmgReceive, (std::vector<std::int32_t>{10, 40, 70, 100, 200, 300}));
    EXPECT_EQ(records.goalDmgRepair, (std::vector<std::int32_t>{20, 50, 100, 200, 300}));
    EXPECT_EQ(records.goalBonuses, (std::vector<std::int32_t>{10, 20, 30, 50, 70}));
    const NrbfRecord expected = AchievementsRecord();
    for (std::size_t i = 0; i < 6; ++i) {
        const std::vector<std::int32_t>& stored = *expected.members[i].values;
        // The file helper keeps flags as integers; building the vector from the range turns each 0
        // into false and each other number into true.
        EXPECT_EQ(*FlagsOf(records)[i], std::vector<bool>(stored.begin(), stored.end())) << expected.members[i].name;
    }

    // A second records object removes itself without touching the first.
    records.MaxHightReached = 99;
    // The duplicate must not load into the first service either. The height of 99 exists in memory
    // alone, so a second read of the file would put back -7.
    World::Instantiate(ServiceTemplates::Records().object);
    World::RunFrame(0.0f);
    EXPECT_EQ(GLB_Records::instance, &records);
    EXPECT_EQ(records.MaxHightReached, 99);
    int recordsObjects = 0;
    for (const auto& obj : World::Objects()) recordsObjects += obj->GetComponent<GLB_Records>() != nullptr;
    EXPECT_EQ(recordsObjects, 1);
}

TEST_F(RecordsServiceTest, FreshInstallHasZerosAndNoFile) {
    GLB_Records& records = Started();
    EXPECT_EQ(RecordsOf(records), (std::array<std::int32_t, 6>{}));
    // One flag for each goal in the six ladders, in category order. Both sides have to agree,
    // because a flag is found by the index of its goal.
    const std::size_t lengths[] = {9, 7, 6, 6, 5, 5};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(*FlagsOf(records)[i], std::vector<bool>(lengths[i], false));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{}) << "starting writes no file";
}

// One flight with its starting state. The stored records are set first and the function in
// collected runs after them, on a service that has already started, so neither is overwritten by
// the start-up.
struct FlightCase {
    const char* what;
    std::array<std::int32_t, 6> stored;           // records before the flight
    std::function<void(GLB_Records&)> collected;  // flags collected before the flight
    std::array<std::int32_t, 6> figures;          // the flight, category order
    bool answer;
    std::array<std::int32_t, 6> after;  // records after the flight
};

// Two results are checked that do not depend on each other. Each record rises to the flight's
// figure if that is higher, and a rise is saved. The answer is true when some figure of this
// flight reaches the first goal of its category that is not yet collected. With goal 40 collected
// the next open one is 70, so a height of 60 raises the record and still answers false.
TEST_F(RecordsServiceTest, EndOfAFlightRaisesSavesAndAnswers) {
    auto none = [](GLB_Records&) {};
    // clang-format off
    const FlightCase cases[] = {
        {"first flight to 45 in 20 s", {}, none, {45, 20, 0, 0, 0, 0}, true, {45, 20, 0, 0, 0, 0}},
        {"all zero on a fresh install", {}, none, {0, 0, 0, 0, 0, 0}, false, {}},
        {"a figure equal to a goal reaches it", {}, none, {40, 0, 0, 0, 0, 0}, true, {40, 0, 0, 0, 0, 0}},
        {"just below every first goal", {}, none, {39, 14, 4, 9, 19, 9}, false, {39, 14, 4, 9, 19, 9}},
        {"the last category alone", {}, none, {0, 0, 0, 0, 0, 10}, true, {0, 0, 0, 0, 0, 10}},
        {"first height goal collected, 60 is short of 70", {},
         [](GLB_Records& r) { r.collectedHeight[0] = true; }, {60, 0, 0, 0, 0, 0}, false, {60, 0, 0, 0, 0, 0}},
        {"a collected goal in the middle: the first open one counts", {},
         [](GLB_Records& r) { r.collectedHeight[1] = true; }, {45, 0, 0, 0, 0, 0}, true, {45, 0, 0, 0, 0, 0}},
        {"every height goal collected", {},
         [](GLB_Records& r) { r.collectedHeight.assign(9, true); }, {5000, 0, 0, 0, 0, 0}, false, {5000, 0, 0, 0, 0, 0}},
        {"equal to the records: the flight's own figures still answer", {100, 30, 5, 10, 0, 0}, none,
         {100, 30, 5, 10, 0, 0}, true, {100, 30, 5, 10, 0, 0}},
        {"only better figures replace records", {100, 30, 5, 10, 7, 3}, none, {50, 31, 2, 10, 8, 1}, true,
         {100, 31, 5, 10, 8, 3}},
        {"a negative stored record is beaten by 0", {-7, 0, 0, 0, 0, 0}, none, {0, 0, 0, 0, 0, 0}, false, {}},
    };
    // clang-format on
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.what);
        World::Reset();
        // Removed before the service starts, so that it starts from zeros and a records file found
        // later can have come from this flight alone.
        std::filesystem::remove(PathOf("/records.sav"));
        GLB_Records& records = Started();
        SetRecords(records, c.stored);
        c.collected(records);
        // Copies are needed, because the pointers from FlagsOf would show any change on both sides
        // of the later comparison.
        std::vector<std::vector<bool>> flagsBefore;
        for (const auto* flags : FlagsOf(records)) flagsBefore.push_back(*flags);

        const auto& f = c.figures;
        EXPECT_EQ(records.CheckNewRecords(f[0], f[1], f[2], f[3], f[4], f[5]), c.answer);
        EXPECT_EQ(RecordsOf(records), c.after);
        // Worked out from the case, not from the answer. In the last case the record goes from -7
        // to 0, so a file is expected although the answer is false; in the case with equal records
        // the answer is true and no file may appear.
        bool raised = c.after != c.stored;
        std::optional<NrbfRecord> file = ReadFile("/records.sav");
        if (raised) {
            ASSERT_TRUE(file.has_value()) << "a raised record is saved";
            // The file holds all six records, including those this flight did not raise. A save of
            // just the better figures would lose the others at the next launch.
            EXPECT_EQ(*file, RecordsFile(std::vector<std::int32_t>(c.after.begin(), c.after.end())));
        } else {
            EXPECT_FALSE(file.has_value()) << "nothing raised, nothing written";
        }
        // Rewards are collected in the records menu only.
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(*FlagsOf(records)[i], flagsBefore[i]);
        EXPECT_FALSE(std::filesystem::exists(PathOf("/achievements.sav")));
    }
}

// The height of 45 would reach the goal of 40 on a started service. Here the answer is false and
// nothing is raised or saved, so the start-up in the next frame still finds the better records.
TEST_F(RecordsServiceTest, AFlightBeforeTheStartUpLosesNoStoredRecord) {
    // The stored records are not known before the files are read: raising the zeros of a
    // service that has not started and saving them would overwrite better records on disk.
    WriteFile("/records.sav", WriteNrbf(RecordsFile({500, 200, 40, 30, 20, 10})));
    GLB_Records& records = Create();
    EXPECT_FALSE(records.CheckNewRecords(45, 20, 1, 1, 1, 1));
    World::RunFrame(0.0f);
    EXPECT_EQ(RecordsOf(records), (std::array<std::int32_t, 6>{500, 200, 40, 30, 20, 10}));
}

// Unlike the answer after a flight, this query looks at the stored records. A repaired damage of
// 50 reaches the goals 20 and 50; with the first flag set, the second reward is still waiting.
// With all flags set nothing waits, however high the record is.
TEST_F(RecordsServiceTest, WaitingRewardsFollowTheStoredRecordsAndFlags) {
    struct Case {
        const char* what;
        std::function<void(GLB_Records&)> set;
        bool waiting;
    };
    // clang-format off
    const Case cases[] = {
        {"nothing reached", [](GLB_Records&) {}, false},
        {"a record at its first goal", [](GLB_Records& r) { r.MostDmgRepaired = 20; }, true},
        {"its reward collected", [](GLB_Records& r) { r.MostDmgRepaired = 20; r.collectedDmgRepair[0] = true; }, false},
        {"the next goal reached too", [](GLB_Records& r) { r.MostDmgRepaired = 50; r.collectedDmgRepair[0] = true; }, true},
        {"every goal collected", [](GLB_Records& r) { r.MostBonusesCollected = 999; r.collectedBonuses.assign(5, true); }, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::Reset();
        GLB_Records& records = Started();
        c.set(records);
        EXPECT_EQ(records.HasUncollectedAchievement(), c.waiting);
    }
}

// The reset must reach the disk as well as memory, or the next launch would bring the old progress
// back. Both files are filled with non-zero data first, so zeros found afterwards can only come
// from the reset.
TEST_F(RecordsServiceTest, ResetWritesZerosAndClearedFlagsThatTheNextLaunchReads) {
    GLB_Records& records = Started();
    records.CheckNewRecords(300, 120, 30, 100, 200, 50);
    for (auto* flags : FlagsOf(records)) flags->assign(flags->size(), true);
    // The flight above saved the records by itself, but flags changed in memory need this separate
    // call to reach their file.
    SLM_Achievements::SaveAchievements();

    records.RestartAll();
    EXPECT_TRUE(records.RecordsLoaded);
    EXPECT_EQ(records.goalHeight.size(), 9u) << "the ladders stay";
    EXPECT_EQ(ReadFile("/records.sav"), RecordsFile({0, 0, 0, 0, 0, 0}));
    std::optional<NrbfRecord> achievements = ReadFile("/achievements.sav");
    ASSERT_TRUE(achievements.has_value());
    for (const NrbfMember& member : achievements->members) {
        // Each flag array is written at its full length with zeros in it, not left out or emptied.
        EXPECT_EQ(member.values, std::vector<std::int32_t>(member.values->size(), 0)) << member.name;
    }

    GLB_Records& again = Relaunched();
    EXPECT_EQ(RecordsOf(again), (std::array<std::int32_t, 6>{}));
    for (const auto* flags : FlagsOf(again)) EXPECT_EQ(*flags, std::vector<bool>(flags->size(), false));
    EXPECT_FALSE(again.HasUncollectedAchievement());
}

// The records menu walks the ladder table; each row must pair a category's record with that
// category's own goals and flags, in category order.
TEST_F(RecordsServiceTest, EachLadderRowHoldsOneCategory) {
    GLB_Records& records = Started();
    // A row refers to the service's fields through member pointers, so the table itself belongs to
    // no instance and the same row works on whichever service it is applied to.
    const auto ladders = GLB_Records::Ladders();
    ASSERT_EQ(ladders.size(), 6u);
    for (std::size_t i = 0; i < ladders.size(); ++i) {
        SCOPED_TRACE(i);
        const GLB_Records::Ladder& l = ladders[i];
        EXPECT_EQ(records.*l.goal, std::vector<std::int32_t>(l.goals.begin(), l.goals.end()));
        EXPECT_EQ((records.*l.collected).size(), l.goals.size());
        // Comparing addresses catches a row that points at another category's flags, which equal
        // lengths would hide: two pairs of ladders have the same number of goals.
        EXPECT_EQ(FlagsOf(records)[i], &(records.*l.collected));

        // This category's figure alone at its first goal raises only its own record.
        std::array<std::int32_t, 6> figures{};
        // The other five figures stay 0, below all goals, so a true answer must come from this
        // row's category.
        figures[i] = l.goals[0];
        EXPECT_TRUE(records.CheckNewRecords(figures[0], figures[1], figures[2], figures[3], figures[4], figures[5]));
        // Comparing all six at once also shows that the figure did not end up in a neighbouring
        // record.
        EXPECT_EQ(RecordsOf(records), figures);
        EXPECT_EQ(records.*l.record, l.goals[0]);
        EXPECT_TRUE(records.HasUncollectedAchievement());
        (records.*l.collected)[0] = true;
        EXPECT_FALSE(records.HasUncollectedAchievement()) << "its own flag holds its reward";
        (records.*l.collected)[0] = false;
        // Clears the records before the next row. Otherwise the height of 40 from the first row
        // would remain, the comparison of all six would fail in the second row, and the waiting
        // height reward would hide whether that row's own flag works.
        records.InitValues();
    }
}

// The two files are saved at different moments: CheckNewRecords writes the records as they rise,
// while collected flags reach the disk through SaveAchievements. After the relaunch both must be
// back, including the order of the flags.
TEST_F(RecordsServiceTest, ProgressSurvivesARelaunch) {
    GLB_Records& records = Started();
    records.CheckNewRecords(160, 95, 12, 45, 60, 22);
    records.collectedHeight[0] = records.collectedHeight[1] = true;
    SLM_Achievements::SaveAchievements();

    GLB_Records& again = Relaunched();
    EXPECT_EQ(RecordsOf(again), (std::array<std::int32_t, 6>{160, 95, 12, 45, 60, 22}));
    EXPECT_EQ(again.collectedHeight, (std::vector<bool>{true, true, false, false, false, false, false, false, false}));
}

// Copies up to the shorter of the two lengths. Four stored height flags fill the first four of
// nine and the rest stay false; of forty stored bonus flags the first five are used. An empty
// array counts as valid and changes nothing.
TEST_F(RecordsServiceTest, AchievementArraysOfOtherLengthsFillOnlyWhatBothHold) {
    NrbfRecord file = AchievementsRecord();
    file.members[0].values = std::vector<std::int32_t>{1, 1, 0, 1};  // shorter than 9
    file.members[5].values = std::vector<std::int32_t>(40, 1);       // longer than 5
    file.members[2].values = std::vector<std::int32_t>{};            // empty
    WriteFile("/achievements.sav", WriteNrbf(file));
    GLB_Records& records = Started();
    EXPECT_EQ(records.collectedHeight, (std::vector<bool>{true, true, false, true, false, false, false, false, false}));
    EXPECT_EQ(records.collectedBonuses, std::vector<bool>(5, true)) << "no flag written past the live array";
    EXPECT_EQ(records.collectedDestroy, std::vector<bool>(6, false));
}

// Files that exist but are not what they should hold: each load answers false, every live
// value stays as it was, and the file is kept beside with its bytes as they were.
TEST_F(RecordsServiceTest, UnreadableFilesLeaveTheValuesAlone) {
    const std::vector<std::uint8_t> goodRecords = WriteNrbf(RecordsFile({1, 2, 3, 4, 5, 6}));
    const std::vector<std::uint8_t> goodAchievements = WriteNrbf(AchievementsRecord());
    NrbfRecord achievementsAsInts = AchievementsRecord();
    // Three flag arrays before this one stay valid, so the case also shows that a load checks the
    // whole file before it changes any live flag.
    achievementsAsInts.members[3].elementType = NrbfElementType::Int32;
    struct Case {
        const char* what;
        const char* file;
        std::vector<std::uint8_t> bytes;
    };
    // clang-format off
    const Case cases[] = {
        {"records cut short", "/records.sav", {goodRecords.begin(), goodRecords.end() - 5}},
        {"records empty", "/records.sav", {}},
        {"records of a foreign class", "/records.sav", WriteNrbf({"Other+RecordsData", {IntMember("stats", {1, 2, 3, 4, 5, 6})}})},
        {"records holding flags", "/records.sav", WriteNrbf({"SLM_Records+RecordsData", {BoolMember("stats", {1, 1, 1, 1, 1, 1})}})},
        {"records under another member name", "/records.sav", WriteNrbf({"SLM_Records+RecordsData", {IntMember("values", {1, 2, 3, 4, 5, 6})}})},
        {"records far too large", "/records.sav", std::vector<std::uint8_t>(1 << 20, 0x0B)},
        {"achievements cut short", "/achievements.sav", {goodAchievements.begin(), goodAchievements.begin() + 200}},
        {"achievements with an int array", "/achievements.sav", WriteNrbf(achievementsAsInts)},
        {"achievements holding the records", "/achievements.sav", goodRecords},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::Reset();
        // The service starts while no file exists and the bad one is written afterwards. That way
        // the load called below meets it first, and the values set next are already in place to be
        // harmed.
        GLB_Records& records = Started();
        // Marks that no start-up would produce: a refused load that still cleared the values, or
        // applied some of the file, would change them.
        records.MaxHightReached = 77;
        records.MostBonusesCollected = 5;
        records.collectedAlive[2] = true;
        WriteFile(c.file, c.bytes);
        const bool loaded =
            std::string(c.file) == "/records.sav" ? SLM_Records::LoadRecords() : SLM_Achievements::LoadAchievements();
        EXPECT_FALSE(loaded);
        EXPECT_EQ(RecordsOf(records), (std::array<std::int32_t, 6>{77, 0, 0, 0, 0, 5}));
        EXPECT_EQ(records.collectedAlive, (std::vector<bool>{false, false, true, false, false, false, false}));
        // The other five flag vectors must still be all false, so no part of the refused file got
        // through.
        for (const auto* flags : FlagsOf(records)) {
            if (flags != &records.collectedAlive) {
                EXPECT_EQ(*flags, std::vector<bool>(flags->size(), false));
            }
        }
        const std::string aside = PathOf(c.file) + ".unreadable-1";
        std::vector<std::uint8_t> kept;
        // The file has been moved, not copied, which frees its name for the next save while the
        // player's bytes remain under the new one.
        EXPECT_FALSE(DataFiles::Exists(PathOf(c.file)));
        // The limit of 2 MiB lets the copy of the largest case, 1 MiB, be read back in full.
        ASSERT_TRUE(DataFiles::ReadAll(aside, kept, 1 << 21));
        EXPECT_EQ(kept, c.bytes);
        // Frees the number 1 again. The next case with the same file would otherwise be set aside
        // under a higher number and the name built above would be wrong.
        std::filesystem::remove(aside);
    }
}

}  // namespace

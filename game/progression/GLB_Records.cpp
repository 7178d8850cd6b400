/*
 * Keeps six best figures and tells whether an achievement reward is waiting, by looping over
 * kLadders, whose rows point to each category's record, goals and flags. Start fills in the goals,
 * zeros and cleared flags, then loads both files, and sets RecordsLoaded last. CheckNewRecords
 * refuses to work until that flag is set. After that a flight's figures may raise the records,
 * while rewards are judged by the first uncollected goal of each ladder.
 */
#include "game/progression/GLB_Records.h"

#include <iterator>

#include "game/progression/SLM_Achievements.h"
#include "game/progression/SLM_Records.h"

// The result of registering is not used here; Start recognises a duplicate by comparing instance
// with this.
void GLB_Records::Awake() { RegisterAsInstance(this); }

void GLB_Records::Start() {
    // A duplicate removes itself without ever reading or touching the files.
    if (instance != this) return;
    // Lowered first, so the zeros set below are not taken for real records.
    RecordsLoaded = false;
    InitGoalAchievements();
    InitValues();
    // The flags are sized before the loads, so each vector already has one entry per goal when the
    // files are read.
    InitAchievements();
    SLM_Records::LoadRecords();
    SLM_Achievements::LoadAchievements();
    // Set whatever the loads achieved, so a start without stored records can still begin to keep
    // them.
    RecordsLoaded = true;
}

void GLB_Records::OnDestroy() { UnregisterInstance(this); }

namespace {

using R = GLB_Records;
// clang-format off
constexpr std::int32_t kHeightGoals[] = {40, 70, 100, 150, 200, 300, 500, 750, 1000};
constexpr std::int32_t kAliveGoals[] = {15, 40, 90, 120, 180, 240, 300};
constexpr std::int32_t kDestroyGoals[] = {5, 10, 20, 30, 40, 50};
constexpr std::int32_t kDmgReceiveGoals[] = {10, 40, 70, 100, 200, 300};
constexpr std::int32_t kDmgRepairGoals[] = {20, 50, 100, 200, 300};
constexpr std::int32_t kBonusesGoals[] = {10, 20, 30, 50, 70};

// Row i belongs to figure i in CheckNewRecords, so both orders must change together. The goal
// spans only view the arrays above, which last as long as the program.
const R::Ladder kLadders[] = {
    {&R::MaxHightReached,      &R::goalHeight,     &R::collectedHeight,     kHeightGoals},
    {&R::LongestTimeAlive,     &R::goalAlive,      &R::collectedAlive,      kAliveGoals},
    {&R::MostEnemyDestroyed,   &R::goalDestroy,    &R::collectedDestroy,    kDestroyGoals},
    {&R::MostDmgReceived,      &R::goalDmgReceive, &R::collectedDmgReceive, kDmgReceiveGoals},
    {&R::MostDmgRepaired,      &R::goalDmgRepair,  &R::collectedDmgRepair,  kDmgRepairGoals},
    {&R::MostBonusesCollected, &R::goalBonuses,    &R::collectedBonuses,    kBonusesGoals},
};
// clang-format on

}  // namespace

std::span<const GLB_Records::Ladder> GLB_Records::Ladders() { return kLadders; }

void GLB_Records::InitValues() {
    for (const Ladder& l : kLadders) this->*l.record = 0;
}

void GLB_Records::InitAchievements() {
    // Sized from the table rather than from the goal vector, so this does not depend on
    // InitGoalAchievements having run; assign also drops any earlier flags.
    for (const Ladder& l : kLadders) (this->*l.collected).assign(l.goals.size(), false);
}

void GLB_Records::InitGoalAchievements() {
    for (const Ladder& l : kLadders) (this->*l.goal).assign(l.goals.begin(), l.goals.end());
}

// The saves take no arguments, so the members must be reset before them. The goals and
// RecordsLoaded stay as they are.
void GLB_Records::RestartAll() {
    InitValues();
    InitAchievements();
    SLM_Records::SaveRecords();
    SLM_Achievements::SaveAchievements();
}

bool GLB_Records::CheckNewRecords(std::int32_t _HighestReach, std::int32_t _LongestTimeAlive,
                                  std::int32_t _MostEnemyDestroyed, std::int32_t _MostDamageReceived,
                                  std::int32_t _MostRepaired, std::int32_t _MostBonusesCollected) {
    // Until the records file has been read, the live records are zeros: comparing with them and
    // saving would replace better stored records with this flight's figures.
    if (!RecordsLoaded) return false;
    // Must stay in the row order of kLadders, since the loops below pair the two by index.
    const std::int32_t figures[] = {_HighestReach,       _LongestTimeAlive, _MostEnemyDestroyed,
                                    _MostDamageReceived, _MostRepaired,     _MostBonusesCollected};

    bool changed = false;
    // The |= evaluates every call; a short-circuiting || would stop at the first new record and
    // leave later ones unraised.
    for (std::size_t i = 0; i < std::size(kLadders); ++i) changed |= IsNewRecord(this->*kLadders[i].record, figures[i]);
    // One write covers all six categories, and a flight that beats nothing writes no file.
    if (changed) SLM_Records::SaveRecords();

    // The flight's own figures, not the records, decide whether a reward is waiting for it.
    for (std::size_t i = 0; i < std::size(kLadders); ++i)
        if (IsAchievementCompleted(figures[i], this->*kLadders[i].goal, this->*kLadders[i].collected)) return true;
    return false;
}

// Unlike CheckNewRecords, this looks at the stored records, so rewards left from earlier flights
// count. With a height record of 120 and only goal 40 collected it returns true, even if the last
// flight reached just 30.
bool GLB_Records::HasUncollectedAchievement() const {
    for (const Ladder& l : kLadders)
        if (IsAchievementCompleted(this->*l.record, this->*l.goal, this->*l.collected)) return true;
    return false;
}

bool GLB_Records::IsNewRecord(std::int32_t& glbRecord, std::int32_t newRecord) {
    // Equalling a record is not a new one, so a tie causes no save.
    if (glbRecord >= newRecord) return false;
    glbRecord = newRecord;
    return true;
}

bool GLB_Records::IsAchievementCompleted(std::int32_t newRecord, const std::vector<std::int32_t>& goal,
                                         const std::vector<bool>& collected) {
    // The ladders rise, so the first goal not yet collected is the lowest reward still open.
    for (std::size_t i = 0; i < collected.size(); ++i) {
        if (collected[i]) continue;
        // The search ends at this first open goal, whether reached or not. With height goals 40
        // and 70 collected, a figure of 120 meets the open 100 and gives true, while 90 gives
        // false. The size test covers a flag list longer than its goals.
        return i < goal.size() && newRecord >= goal[i];
    }
    // Reached when every flag is set, or when there are none.
    return false;
}

void GLB_Records::DumpFields(engine::FieldWriter& w) const {
    w.Field("RecordsLoaded", RecordsLoaded);
    w.Field("MaxHightReached", MaxHightReached);
    w.Field("LongestTimeAlive", LongestTimeAlive);
    w.Field("MostEnemyDestroyed", MostEnemyDestroyed);
    w.Field("MostDmgReceived", MostDmgReceived);
    w.Field("MostDmgRepaired", MostDmgRepaired);
    w.Field("MostBonusesCollected", MostBonusesCollected);
    w.Field("collectedHeight", collectedHeight);
    w.Field("collectedAlive", collectedAlive);
    w.Field("collectedDestroy", collectedDestroy);
    w.Field("collectedDmgReceive", collectedDmgReceive);
    w.Field("collectedDmgRepair", collectedDmgRepair);
    w.Field("collectedBonuses", collectedBonuses);
    w.Field("goalHeight", goalHeight);
    w.Field("goalAlive", goalAlive);
    w.Field("goalDestroy", goalDestroy);
    w.Field("goalDmgReceive", goalDmgReceive);
    w.Field("goalDmgRepair", goalDmgRepair);
    w.Field("goalBonuses", goalBonuses);
}

#include "game/progression/GLB_Records.h"

#include "game/progression/SLM_Achievements.h"
#include "game/progression/SLM_Records.h"

void GLB_Records::Awake() { RegisterAsInstance(this); }

void GLB_Records::Start() {
    // A duplicate removes itself without ever reading or touching the files.
    if (instance != this) return;
    RecordsLoaded = false;
    InitGoalAchievements();
    InitValues();
    InitAchievements();
    SLM_Records::LoadRecords();
    SLM_Achievements::LoadAchievements();
    RecordsLoaded = true;
}

void GLB_Records::OnDestroy() { UnregisterInstance(this); }

void GLB_Records::InitValues() {
    MaxHightReached = 0;
    LongestTimeAlive = 0;
    MostEnemyDestroyed = 0;
    MostDmgReceived = 0;
    MostDmgRepaired = 0;
    MostBonusesCollected = 0;
}

void GLB_Records::InitAchievements() {
    collectedHeight.assign(9, false);
    collectedAlive.assign(7, false);
    collectedDestroy.assign(6, false);
    collectedDmgReceive.assign(6, false);
    collectedDmgRepair.assign(5, false);
    collectedBonuses.assign(5, false);
}

void GLB_Records::InitGoalAchievements() {
    goalHeight = {40, 70, 100, 150, 200, 300, 500, 750, 1000};
    goalAlive = {15, 40, 90, 120, 180, 240, 300};
    goalDestroy = {5, 10, 20, 30, 40, 50};
    goalDmgReceive = {10, 40, 70, 100, 200, 300};
    goalDmgRepair = {20, 50, 100, 200, 300};
    goalBonuses = {10, 20, 30, 50, 70};
}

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

    bool changed = false;
    changed |= IsNewRecord(MaxHightReached, _HighestReach);
    changed |= IsNewRecord(LongestTimeAlive, _LongestTimeAlive);
    changed |= IsNewRecord(MostEnemyDestroyed, _MostEnemyDestroyed);
    changed |= IsNewRecord(MostDmgReceived, _MostDamageReceived);
    changed |= IsNewRecord(MostDmgRepaired, _MostRepaired);
    changed |= IsNewRecord(MostBonusesCollected, _MostBonusesCollected);
    if (changed) SLM_Records::SaveRecords();

    // The flight's own figures, not the records, decide whether a reward is waiting for it.
    return IsAchievementCompleted(_HighestReach, goalHeight, collectedHeight) ||
           IsAchievementCompleted(_LongestTimeAlive, goalAlive, collectedAlive) ||
           IsAchievementCompleted(_MostEnemyDestroyed, goalDestroy, collectedDestroy) ||
           IsAchievementCompleted(_MostDamageReceived, goalDmgReceive, collectedDmgReceive) ||
           IsAchievementCompleted(_MostRepaired, goalDmgRepair, collectedDmgRepair) ||
           IsAchievementCompleted(_MostBonusesCollected, goalBonuses, collectedBonuses);
}

bool GLB_Records::HasUncollectedAchievement() const {
    return IsAchievementCompleted(MaxHightReached, goalHeight, collectedHeight) ||
           IsAchievementCompleted(LongestTimeAlive, goalAlive, collectedAlive) ||
           IsAchievementCompleted(MostEnemyDestroyed, goalDestroy, collectedDestroy) ||
           IsAchievementCompleted(MostDmgReceived, goalDmgReceive, collectedDmgReceive) ||
           IsAchievementCompleted(MostDmgRepaired, goalDmgRepair, collectedDmgRepair) ||
           IsAchievementCompleted(MostBonusesCollected, goalBonuses, collectedBonuses);
}

bool GLB_Records::IsNewRecord(std::int32_t& glbRecord, std::int32_t newRecord) {
    if (glbRecord >= newRecord) return false;
    glbRecord = newRecord;
    return true;
}

bool GLB_Records::IsAchievementCompleted(std::int32_t newRecord, const std::vector<std::int32_t>& goal,
                                         const std::vector<bool>& collected) {
    // The ladders rise, so the first goal not yet collected is the lowest reward still open.
    for (std::size_t i = 0; i < collected.size(); ++i) {
        if (collected[i]) continue;
        return i < goal.size() && newRecord >= goal[i];
    }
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

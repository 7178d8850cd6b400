#pragma once
// The player's best figures in the six record categories (height, time alive, enemies
// destroyed, damage received, damage repaired, bonuses collected), each with a ladder of
// achievement goals and a collected flag per goal. One instance lives across all scenes.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/GlobalService.h"

class GLB_Records : public engine::Component, public GlobalService<GLB_Records> {
public:
    SKY_COMPONENT(GLB_Records)

    // False until the start-up has set the ladders and read both files.
    bool RecordsLoaded = false;
    std::int32_t MaxHightReached = 0;
    std::int32_t LongestTimeAlive = 0;
    std::int32_t MostEnemyDestroyed = 0;
    std::int32_t MostDmgReceived = 0;
    std::int32_t MostDmgRepaired = 0;
    std::int32_t MostBonusesCollected = 0;
    std::vector<bool> collectedHeight;
    std::vector<bool> collectedAlive;
    std::vector<bool> collectedDestroy;
    std::vector<bool> collectedDmgReceive;
    std::vector<bool> collectedDmgRepair;
    std::vector<bool> collectedBonuses;
    std::vector<std::int32_t> goalHeight;
    std::vector<std::int32_t> goalAlive;
    std::vector<std::int32_t> goalDestroy;
    std::vector<std::int32_t> goalDmgReceive;
    std::vector<std::int32_t> goalDmgRepair;
    std::vector<std::int32_t> goalBonuses;

    // Creation only registers the service; the files are read in Start, after the routine
    // that created it has returned.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void DumpFields(engine::FieldWriter& w) const override;

    void InitValues();
    void InitAchievements();
    // Every record back to 0 and every flag cleared, then both files written.
    void RestartAll();
    // Takes a finished flight's figures in category order, raises the records it beats and
    // saves them; true when a figure reaches the first goal of its ladder not yet collected.
    bool CheckNewRecords(std::int32_t _HighestReach, std::int32_t _LongestTimeAlive, std::int32_t _MostEnemyDestroyed,
                         std::int32_t _MostDamageReceived, std::int32_t _MostRepaired,
                         std::int32_t _MostBonusesCollected);
    // True when some stored record reaches the first open goal of its ladder.
    bool HasUncollectedAchievement() const;

    // One record category: its record, its goal ladder with the goals it is set to, and the
    // collected flag of each goal. The rows are in category order, the order of the save files
    // and of the records menu; a goal's coin reward depends only on its position.
    struct Ladder {
        std::int32_t GLB_Records::*record;
        std::vector<std::int32_t> GLB_Records::*goal;
        std::vector<bool> GLB_Records::*collected;
        std::span<const std::int32_t> goals;  // rising
    };
    static std::span<const Ladder> Ladders();

private:
    void InitGoalAchievements();
    static bool IsNewRecord(std::int32_t& glbRecord, std::int32_t newRecord);
    static bool IsAchievementCompleted(std::int32_t newRecord, const std::vector<std::int32_t>& goal,
                                       const std::vector<bool>& collected);
};

#pragma once
// The figures of one flight, counted up by the game-play controller and handed to the records
// service when the flight ends.
#include <cstdint>

#include "engine/core/Component.h"
#include "game/core/GlobalsBootstrap.h"

class GP_HeightIndicator;

class GP_Records : public engine::Component {
public:
    SKY_COMPONENT(GP_Records)

    std::int32_t HighestReach = 0;
    std::int32_t LongestTimeAlive = 0;
    std::int32_t MostEnemyDestroyed = 0;
    std::int32_t MostDamageReceived = 0;
    std::int32_t MostRepaired = 0;
    std::int32_t MostBonusesCollected = 0;
    std::int32_t BonusCoins = 0;
    std::int32_t BonusRepair = 0;
    std::int32_t BonusFuel = 0;
    GlobalsBootstrap::ServiceTemplate Glb_Records;
    GP_HeightIndicator* csHiehgtIndicator = nullptr;

    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    // Hands the six figures to the records service (which raises and saves its records); true
    // when an achievement goal is newly reached.
    bool GameFinished_CheckRecords();

private:
    bool heightIndLoaded = false;
};

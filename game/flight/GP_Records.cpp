#include "game/flight/GP_Records.h"

#include "game/core/GlobalsBootstrap.h"

namespace {
constexpr int kRecordsIndex = 3;
}

void GP_Records::Start() {
    GlobalsBootstrap::EnsureGlobal(kRecordsIndex, Glb_Records);
    HighestReach = 0;
    LongestTimeAlive = 0;
    MostEnemyDestroyed = 0;
    MostDamageReceived = 0;
    MostRepaired = 0;
    MostBonusesCollected = 0;
    BonusCoins = 0;
    BonusRepair = 0;
    BonusFuel = 0;
}

bool GP_Records::GameFinished_CheckRecords() { return false; }

std::int32_t GP_Records::StoredHeightRecord() const { return 0; }

void GP_Records::DumpFields(engine::FieldWriter& w) const {
    w.Field("HighestReach", HighestReach);
    w.Field("LongestTimeAlive", LongestTimeAlive);
    w.Field("MostEnemyDestroyed", MostEnemyDestroyed);
    w.Field("MostDamageReceived", MostDamageReceived);
    w.Field("MostRepaired", MostRepaired);
    w.Field("MostBonusesCollected", MostBonusesCollected);
    w.Field("BonusCoins", BonusCoins);
    w.Field("BonusRepair", BonusRepair);
    w.Field("BonusFuel", BonusFuel);
    w.Field("heightIndLoaded", heightIndLoaded);
}

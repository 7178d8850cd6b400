/*
 * Holds one flight's counts from their reset in Start until they are handed to the records
 * service. In between, Update checks each frame whether the stored records have loaded, so that
 * the height gauge can be given the height to beat.
 */
#include "game/flight/GP_Records.h"

#include "game/core/GlobalsBootstrap.h"
#include "game/progression/GLB_Records.h"
#include "game/scenery/GP_HeightIndicator.h"

void GP_Records::Start() {
    // A records service that already lives is kept; one is created only when missing.
    GlobalsBootstrap::EnsureGlobal(Service::Records, Glb_Records);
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

void GP_Records::Update() {
    if (heightIndLoaded) return;
    const GLB_Records* records = GLB_Records::instance;
    if (!records || !records->RecordsLoaded) return;
    // The height gauge takes the stored record once it is loaded, once per flight.
    if (csHiehgtIndicator) csHiehgtIndicator->SetMaxRecord(static_cast<float>(records->MaxHightReached));
    // Set even when no gauge is linked, so the check ends either way.
    heightIndLoaded = true;
}

// With 10 coins, 2 fuel and 1 repair the bonus figure passed on is 13. Without a records service
// nothing is handed over, and the false looks the same as no goal reached.
bool GP_Records::GameFinished_CheckRecords() {
    GLB_Records* records = GLB_Records::instance;
    if (!records) return false;
    // Coins, fuel and repairs together are the flight's bonuses.
    return records->CheckNewRecords(HighestReach, LongestTimeAlive, MostEnemyDestroyed, MostDamageReceived,
                                    MostRepaired, BonusCoins + BonusFuel + BonusRepair);
}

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

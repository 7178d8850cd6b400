/*
 * Holds the upgrade table and proves at compile time that it is usable. Each row ties a line's
 * display texts to its level and limit members in the profile, to the names of those fields, and
 * to its place in the stored stats. Row order is the menu order and is independent of storedAt:
 * storm protection is fifth here but stored at 7, while the fuel tank after it is stored at 5.
 * Complete checks the rows, and UpgradeLines hands out a view of the same table.
 */
#include "game/progression/UpgradeLines.h"

namespace {

using P = GLB_PlayerInfo;

// clang-format off
constexpr std::array<UpgradeLine, kUpgradeLineCount> kLines = {{
    {"RocketSpeed",     "Rocket speed",     "upgrade_speed.svg",            &P::rocketSpeed,           &P::nMax_rocketSpeed,           "rocketSpeed",           "nMax_rocketSpeed",           20, 1},
    {"Boosters",        "Boosters",         "upgrade_boosters.svg",         &P::rocketBoost,           &P::nMax_rocketBoost,           "rocketBoost",           "nMax_rocketBoost",           20, 2},
    {"Wings",           "Wings",            "upgrade_wings.svg",            &P::rocketWings,           &P::nMax_rocketWings,           "rocketWings",           "nMax_rocketWings",           20, 3},
    {"Shield",          "Shield",           "upgrade_shield.svg",           &P::rocketShield,          &P::nMax_rocketShield,          "rocketShield",          "nMax_rocketShield",          20, 4},
    {"StormProtection", "Storm protection", "upgrade_storm.svg",            &P::rocketCloudField,      &P::nMax_rocketCloudField,      "rocketCloudField",      "nMax_rocketCloudField",      20, 7},
    {"FuelTank",        "Fuel tank",        "upgrade_fuel_tank.svg",        &P::rocketFuelTank,        &P::nMax_rocketFuelTank,        "rocketFuelTank",        "nMax_rocketFuelTank",        20, 5},
    {"FuelConsumption", "Fuel consumption", "upgrade_fuel_consumption.svg", &P::rocketFuelConsumption, &P::nMax_rocketFuelConsumption, "rocketFuelConsumption", "nMax_rocketFuelConsumption", 20, 6},
    {"CoinItem",        "Coin bonus",       "upgrade_coin_item.svg",        &P::itemCoins,             &P::nMax_itemCoins,             "itemCoins",             "nMax_itemCoins",             10, 8},
    {"FuelItem",        "Fuel bonus",       "upgrade_fuel_item.svg",        &P::itemFuel,              &P::nMax_itemFuel,              "itemFuel",              "nMax_itemFuel",              10, 9},
    {"RepairItem",      "Repair bonus",     "upgrade_repair_item.svg",      &P::itemRepair,            &P::nMax_itemRepair,            "itemRepair",            "nMax_itemRepair",            10, 10},
}};
// clang-format on

// Every row filled in, and the stored places 1..N each taken once.
constexpr bool Complete() {
    // One slot more than there are lines, so a place can be used directly as an index; slot 0
    // stays unused because the coins are stored there.
    std::array<bool, kUpgradeLineCount + 1> placeTaken{};
    for (const UpgradeLine& line : kLines) {
        // If the count is raised without adding a row, the array's last row is zero-filled, and
        // its null name fails here.
        if (!line.name || !line.label || !line.icon || !line.level || !line.limit || !line.levelField ||
            !line.limitField || line.cap < 1)
            return false;
        // The range is tested before the place is used as an index. With as many rows as places,
        // all in range and none repeated, no place can be left out either.
        if (line.storedAt < 1 || line.storedAt > kUpgradeLineCount || placeTaken[line.storedAt]) return false;
        placeTaken[line.storedAt] = true;
    }
    return true;
}
static_assert(Complete(), "every upgrade line needs all its columns and a place of its own in the player file");

}  // namespace

// The span points at the constant table, which lives as long as the program, so callers may keep
// it.
std::span<const UpgradeLine, kUpgradeLineCount> UpgradeLines() { return kLines; }

#include "game/progression/GLB_PlayerInfo.h"

#include <algorithm>
#include <array>
#include <limits>

#include "game/progression/SLM_Player.h"
#include "game/progression/UpgradeLines.h"

namespace {

// Rocket lines by level 1..20.
constexpr std::array<std::int32_t, 20> kSpeedByLevel = {111, 122, 133, 144, 155, 164, 173, 182, 191, 200,
                                                        204, 208, 212, 216, 220, 224, 228, 232, 236, 240};
constexpr std::array<std::int32_t, 5> kWingsFirstLevels = {1250, 1490, 1720, 1940, 2150};
constexpr std::array<std::int32_t, 20> kCostRewardByLevel = {5,   7,   10,  20,  30,  50,   75,   100,  150,  200,
                                                             250, 300, 400, 500, 750, 1000, 1333, 1777, 2000, 2000};
// Bonus lines by level 1..10; level 1 (and anything outside 2..10) takes the first entry.
constexpr std::array<std::int32_t, 10> kCoinsByLevel = {5, 10, 15, 20, 30, 40, 50, 70, 100, 150};
constexpr std::array<std::int32_t, 10> kRepairPercentByLevel = {10, 13, 16, 19, 22, 25, 28, 31, 34, 37};

// The lines in the order of their places in the player file, which is the profile's field order.
std::array<const UpgradeLine*, kUpgradeLineCount> LinesInFileOrder() {
    std::array<const UpgradeLine*, kUpgradeLineCount> ordered{};
    for (const UpgradeLine& line : UpgradeLines()) ordered[line.storedAt - 1] = &line;
    return ordered;
}

bool InRange(std::int32_t level, std::int32_t lo, std::int32_t hi) { return level >= lo && level <= hi; }

// The share q = percent / 100 is rounded to single precision before it scales the base, so a few
// products land just under a whole number and truncate one lower.
std::int32_t TruncatedShare(float percent, std::int32_t base) {
    float q = percent / 100.0f;
    float product = q * static_cast<float>(base);
    return static_cast<std::int32_t>(product);
}

}  // namespace

void GLB_PlayerInfo::Awake() {
    if (!RegisterAsInstance(this)) return;
    InitPlayerInfo();
    LoadPlayer();
    rocketWithAd = false;
}

void GLB_PlayerInfo::OnDestroy() { UnregisterInstance(this); }

void GLB_PlayerInfo::InitPlayerInfo() {
    TotalCoins = 0;
    for (const UpgradeLine& line : UpgradeLines()) {
        this->*line.level = 1;
        this->*line.limit = line.cap;
    }
}

void GLB_PlayerInfo::LoadPlayer() {
    std::vector<std::int32_t> stats;
    if (!SLM_Player::LoadPlayer(stats)) return;
    TakeStoredValues(stats);
}

void GLB_PlayerInfo::TakeStoredValues(const std::vector<std::int32_t>& stats) {
    // A file of an earlier version holds fewer lines: the values it lacks keep what we have.
    // Values beyond this version's lines are a later version's; the save file keeps them.
    if (stats.empty()) return;
    TotalCoins = stats[0] < 0 ? 0 : stats[0];
    for (const UpgradeLine& line : UpgradeLines())
        if (line.storedAt < stats.size()) this->*line.level = NormalizeValue(stats[line.storedAt], line.cap);
}

void GLB_PlayerInfo::SavePlayer() { SLM_Player::SavePlayer(*this); }

std::int32_t GLB_PlayerInfo::Rocket_SpeedValue() const {
    if (InRange(rocketSpeed, 1, 20)) return kSpeedByLevel[static_cast<size_t>(rocketSpeed - 1)];
    return 7 * rocketSpeed + 100;
}

std::int32_t GLB_PlayerInfo::Rocket_BoostersIncrease() const { return rocketBoost; }

std::int32_t GLB_PlayerInfo::Rocket_WingsValue() const {
    if (InRange(rocketWings, 1, 5)) return kWingsFirstLevels[static_cast<size_t>(rocketWings - 1)];
    return 150 * rocketWings + 1000;
}

std::int32_t GLB_PlayerInfo::Rocket_ShieldValue() const { return 5 * rocketShield; }

std::int32_t GLB_PlayerInfo::Rocket_FuelTankValue() const { return 7 * rocketFuelTank + 120; }

float GLB_PlayerInfo::Rocket_FuelConsumptionValue() const {
    // The product is rounded to single precision before the sum: level 2 gives 8.940001.
    float step = static_cast<float>(rocketFuelConsumption) * -0.33f;
    return 9.6f + step;
}

std::int32_t GLB_PlayerInfo::Rocket_CloudFieldValue() const {
    return TruncatedShare(static_cast<float>(95 - 4 * rocketCloudField), Rocket_SpeedValue());
}

std::int32_t GLB_PlayerInfo::Rocket_BlackHoleFieldValue() const {
    float percent = 100.0f - 1.5f * static_cast<float>(rocketCloudField);
    return TruncatedShare(percent, Rocket_SpeedValue());
}

std::int32_t GLB_PlayerInfo::Item_CoinsValue() const {
    if (InRange(itemCoins, 2, 10)) return kCoinsByLevel[static_cast<size_t>(itemCoins - 1)];
    return kCoinsByLevel[0];
}

std::int32_t GLB_PlayerInfo::Item_FuelValue() const { return 10 * itemFuel; }

std::int32_t GLB_PlayerInfo::Item_RepairValue() const {
    std::int32_t percent = InRange(itemRepair, 2, 10) ? kRepairPercentByLevel[static_cast<size_t>(itemRepair - 1)]
                                                      : kRepairPercentByLevel[0];
    return TruncatedShare(static_cast<float>(percent), Rocket_ShieldValue());
}

void GLB_PlayerInfo::Add_TotalCoins(std::int32_t nAmount) {
    // A total near either limit stays at the limit instead of wrapping round to the other sign.
    std::int64_t sum = std::int64_t{TotalCoins} + nAmount;
    using Limits = std::numeric_limits<std::int32_t>;
    TotalCoins = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

std::int32_t GLB_PlayerInfo::GetAdvertisementRewardAmount() const {
    std::int32_t sum = 0;
    for (const UpgradeLine& line : UpgradeLines()) sum += Upgrade_Cost_Reward(this->*line.level);
    float amount = static_cast<float>(sum) * 0.1f;
    return static_cast<std::int32_t>(amount);
}

std::int32_t GLB_PlayerInfo::NormalizeValue(std::int32_t val, std::int32_t cap) {
    if (val <= 0) return 1;
    if (val >= cap) return cap;
    return val;
}

std::int32_t GLB_PlayerInfo::Upgrade_Cost_Reward(std::int32_t nUpgrade) {
    if (InRange(nUpgrade, 1, 20)) return kCostRewardByLevel[static_cast<size_t>(nUpgrade - 1)];
    return 0;
}

void GLB_PlayerInfo::DumpFields(engine::FieldWriter& w) const {
    w.Field("rocketWithAd", rocketWithAd);
    w.Field("TotalCoins", TotalCoins);
    const auto lines = LinesInFileOrder();
    for (const UpgradeLine* line : lines) w.Field(line->levelField, this->*line->level);
    for (const UpgradeLine* line : lines) w.Field(line->limitField, this->*line->limit);
}

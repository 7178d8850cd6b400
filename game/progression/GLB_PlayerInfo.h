#pragma once
// The player profile: the coins owned and the level of each of the ten upgrade lines, and the
// numbers a flight derives from those levels. One instance lives across all scenes. What the
// profile does with every line alike (fresh values, stored values, the dump) follows the lines'
// table in UpgradeLines.h.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/GlobalService.h"

class GLB_PlayerInfo : public engine::Component, public GlobalService<GLB_PlayerInfo> {
public:
    SKY_COMPONENT(GLB_PlayerInfo)

    bool rocketWithAd = false;
    std::int32_t TotalCoins = 0;
    std::int32_t rocketSpeed = 1;
    std::int32_t rocketBoost = 1;
    std::int32_t rocketWings = 1;
    std::int32_t rocketShield = 1;
    std::int32_t rocketFuelTank = 1;
    std::int32_t rocketFuelConsumption = 1;
    std::int32_t rocketCloudField = 1;
    std::int32_t itemCoins = 1;
    std::int32_t itemFuel = 1;
    std::int32_t itemRepair = 1;
    std::int32_t nMax_rocketSpeed = 20;
    std::int32_t nMax_rocketBoost = 20;
    std::int32_t nMax_rocketWings = 20;
    std::int32_t nMax_rocketShield = 20;
    std::int32_t nMax_rocketFuelTank = 20;
    std::int32_t nMax_rocketFuelConsumption = 20;
    std::int32_t nMax_rocketCloudField = 20;
    std::int32_t nMax_itemCoins = 10;
    std::int32_t nMax_itemFuel = 10;
    std::int32_t nMax_itemRepair = 10;

    void Awake() override;
    void OnDestroy() override;
    void DumpFields(engine::FieldWriter& w) const override;

    void InitPlayerInfo();
    void LoadPlayer();
    void SavePlayer();
    // Takes the stored values of the player file, clamping each into its range: [0] coins, then
    // each line's level at its place. Values the stats do not reach keep what they are.
    void TakeStoredValues(const std::vector<std::int32_t>& stats);

    std::int32_t Rocket_SpeedValue() const;
    std::int32_t Rocket_BoostersIncrease() const;
    std::int32_t Rocket_WingsValue() const;
    std::int32_t Rocket_ShieldValue() const;
    std::int32_t Rocket_FuelTankValue() const;
    float Rocket_FuelConsumptionValue() const;
    std::int32_t Rocket_CloudFieldValue() const;
    std::int32_t Rocket_BlackHoleFieldValue() const;
    std::int32_t Item_CoinsValue() const;
    std::int32_t Item_FuelValue() const;
    std::int32_t Item_RepairValue() const;

    // TotalCoins += nAmount, held at the 32-bit limits; writes no file. Every credit of coins
    // goes through here and is followed by SavePlayer().
    void Add_TotalCoins(std::int32_t nAmount);
    std::int32_t GetAdvertisementRewardAmount() const;

private:
    static std::int32_t NormalizeValue(std::int32_t val, std::int32_t cap);  // into 1..cap
    static std::int32_t Upgrade_Cost_Reward(std::int32_t nUpgrade);
};

/*
 * Start reads the coin value from the player profile and then makes four bonuses from each of
 * three templates, which place themselves as they are initialised.
 */
#include "game/world/GP_SpawnerBonus.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/world/GP_SpawnedObjects.h"

void GP_SpawnerBonus::Start() {
    // Has to come before the coin batch, which receives the value as a copy; without a profile it
    // stays 0.
    if (GLB_PlayerInfo* profile = GLB_PlayerInfo::Instance()) CoinsAddValue = profile->Item_CoinsValue();
    GenerateBonus(gobjBonus_Fuel, 4, 0);
    GenerateBonus(gobjBonus_Health, 4, 0);
    GenerateBonus(gobjBonus_Coin, 4, CoinsAddValue);
}

void GP_SpawnerBonus::GenerateBonus(const engine::ObjectTemplate& gobjBonus, std::int32_t _count,
                                    std::int32_t _HitValue) {
    for (std::int32_t i = 0; i < _count; ++i) {
        engine::GameObject& obj = engine::World::Instantiate(gobjBonus, Wrapper ? &Wrapper->transform() : nullptr);
        GP_SpawnedObjects* bonus = obj.GetComponent<GP_SpawnedObjects>();
        if (!bonus) continue;
        // Sets the hit value and position that the floating text reads, so it must run first.
        bonus->InitBonus(_HitValue);
        // The first coin of a flight shows its number where it appears.
        if (i == 0) bonus->ShowFloatingText();
    }
}

void GP_SpawnerBonus::DumpFields(engine::FieldWriter& w) const {
    w.Field("CoinsAddValue", static_cast<int>(CoinsAddValue));
}

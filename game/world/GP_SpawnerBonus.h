#pragma once
// Creates the fuel, repair and coin bonuses at the start of a flight. They stay in play all
// flight, sit still, and are placed again whenever collected or left behind.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"

namespace engine {
class GameObject;
}

class GP_SpawnerBonus : public engine::Component {
public:
    SKY_COMPONENT(GP_SpawnerBonus)

    void Start() override;
    void DumpFields(engine::FieldWriter& w) const override;

    engine::GameObject* Wrapper = nullptr;
    engine::ObjectTemplate gobjBonus_Fuel;
    engine::ObjectTemplate gobjBonus_Health;
    engine::ObjectTemplate gobjBonus_Coin;

    std::int32_t GetCoinsAddValue() const { return CoinsAddValue; }

private:
    void GenerateBonus(const engine::ObjectTemplate& gobjBonus, std::int32_t _count, std::int32_t _HitValue);

    std::int32_t CoinsAddValue = 0;
};

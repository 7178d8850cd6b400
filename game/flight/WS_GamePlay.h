#pragma once
// The game-play scene's controller: one flight's health, fuel, height and coins, the one-second
// flight clock with the start countdown, and the end of the flight.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/replay/FlightRecord.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

class GLB_PlayerInfo;
class GP_Records;
class GP_UIControl;
class RocketMovement;

class WS_GamePlay : public engine::Component {
public:
    SKY_COMPONENT(WS_GamePlay)

    std::vector<GlobalsBootstrap::ServiceTemplate> _Globals;
    GP_Records* csRecords = nullptr;
    GP_UIControl* csUIControl = nullptr;
    RocketMovement* cs_Rocket = nullptr;
    engine::Rigidbody2D* rbPlayer = nullptr;
    engine::Transform* RadarPos = nullptr;
    float MaxHealth = 0.0f;
    std::int32_t MaxFuel = 0;
    std::int32_t CurrentHeight = 0;
    std::int32_t MaxHeight = 0;
    float Health = 0.0f;
    std::int32_t HealthAddValue = 0;
    std::int32_t CoinsColected = 0;
    std::int32_t CoinsAddValue = 0;
    float Fuel = 0.0f;
    float FuelConsumption = 0.0f;
    float FuelAdd = 0.0f;
    std::int32_t HealthDecreaseBlackHole = 0;
    const float timerSpeed = 1.0f;
    std::int32_t TimetoStartGame = 2;

    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    void EnemyHit(std::int32_t hp);
    void InBlackHole();
    void AddHealth();
    void AddFuel();
    void AddCoin();
    void EndGame();
    void UpdateHeight();

    bool canPlay() const { return CanPlay; }

private:
    void CheckAndGenerateGlobals();
    std::optional<FlightStartValues> StartValues() const;
    void GameTimer();
    void CheckUpdateFuel();
    void DecreaseHealth(std::int32_t hp);
    void UpdateHealthBar();
    void UpdateFuelBar();
    // The steps of the end of a flight, in the order EndGame runs them.
    void VibrateWhenOn();
    void StopRocket();
    void CreditFlightCoins(bool toProfile);
    void ShowFlightFigures();
    void DecideHighScore();
    void HandOverRecords();
    void ExplodeAndHideRadar();

    GLB_PlayerInfo* PlayerInfo = nullptr;
    float lastTimestamp = 0.0f;
    bool CanPlay = false;
};

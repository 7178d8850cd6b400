/*
 * Declares the rocket component and the state it shares with WS_GamePlay, which drives it from
 * outside. The controller's Start writes the flight's tuning values into the public fields, its
 * countdown releases the rocket through MoveShip, and its fuel check and flight end call
 * NoFuelLeft and EndGame. The HUD cues read NoFuel and MoveShip from here.
 */
#pragma once
// The rocket: touch steering, the speed model, thrust along the nose, the out-of-fuel tumble,
// and every trigger contact reported to the game-play controller.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class GP_SpawnedObjects;
class WS_GamePlay;

class RocketMovement : public engine::Component {
public:
    SKY_COMPONENT(RocketMovement)

    RocketMovement();

    WS_GamePlay* _GamePlay = nullptr;
    engine::ObjectTemplate ExplosionEffect;
    engine::SpriteRenderer* EngineSprite = nullptr;
    // WS_GamePlay::Start overwrites this default when it has start values, along with wingsSpeed,
    // BoosterIncrease, BlackCloudSpeed and BlackHoleSpeed.
    std::int32_t MaxSpeed = 200;
    float wingsSpeed = 400.0f;
    std::int32_t BoosterIncrease = 2;
    std::int32_t tempBoosterIncr = 0;
    float BoosterSpeed = 0.0f;
    std::int32_t BlackCloudSpeed = 100;
    std::int32_t BlackHoleSpeed = 50;
    bool NoFuel = false;
    float TimeToDestroy = 0.0f;
    // Set by the controller when its countdown reaches zero; until then no fuel burns either.
    bool MoveShip = false;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void DumpFields(engine::FieldWriter& w) const override;

    // Runs inside WS_GamePlay::EndGame before CanPlay is cleared, so calling back into that method
    // from here would pass its once-only guard and recurse.
    void EndGame();
    // Called on the frame the fuel reaches zero, not on later dry frames; after a refuel it can
    // come again.
    void NoFuelLeft();
    void DestroyRocket();

    // Read-only views of the private state, for the controller's tests and the driver.
    std::int32_t rocketSpeed() const { return RocketSpeed; }
    bool inBlackCloud() const { return InBCloud; }
    bool inBlackHole() const { return InBlackHole; }
    float rotateNoFuel() const { return RotateNoFuel; }
    std::int32_t damageMultiplier() const { return multiplyNoFuel; }

private:
    friend struct RocketMovementTestAccess;  // unit tests set the speed state directly

    void GotFuel();
    void SetAudioEngine();
    void UpdateRocketSpeed();
    void NoFuelTimerDestroy();
    void RunSpeedModel();
    bool TakeSpeedTickIfDue();
    void SlowDown();
    void BoostUpToCap();
    static void PlaceAgainWithSound(GP_SpawnedObjects* bonus);
    void SetFlameAlpha(float alpha);

    engine::Rigidbody2D* rbPlayer = nullptr;
    std::int32_t RocketSpeed = 20;
    bool InBCloud = false;
    bool InBlackHole = false;
    float ScreenWidth = 0.0f;
    float RotateNoFuel = 600.0f;
    std::int32_t multiplyNoFuel = 1;
    float timerSpeed;
    float lastTimestamp = 0.0f;
    engine::AudioSource* _AudioSource = nullptr;
    std::int32_t testSpeed = 0;
    float testRotation = 0.0f;
    float clickPos = 0.0f;
};

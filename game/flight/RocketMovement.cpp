#include "game/flight/RocketMovement.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/core/Tags.h"
#include "game/flight/WS_GamePlay.h"
#include "game/replay/FlightSession.h"
#include "game/world/GP_SpawnedObjects.h"

namespace {
constexpr float kEngineVolume = 0.173f;
constexpr float kSlowDownPerSecond = 600.0f;
constexpr float kTiltStop = 90.0f;
constexpr float kTumbleGravityScale = 0.1f;
constexpr float kTumbleSpinGrowth = 10.0f;
constexpr float kSecondsOutOfFuel = 8.0f;
constexpr std::int32_t kTicksWithoutGainAfterHit = 20;
}  // namespace

RocketMovement::RocketMovement() : timerSpeed(0.1f) {}

void RocketMovement::Start() {
    _AudioSource = gameObject().GetComponent<engine::AudioSource>();
    SetAudioEngine();
    ScreenWidth = static_cast<float>(engine::Screen::width());
    rbPlayer = gameObject().GetComponent<engine::Rigidbody2D>();
    multiplyNoFuel = 1;
}

void RocketMovement::SetAudioEngine() {
    if (!_AudioSource) return;
    GLB_AudioHandler* audio = GLB_AudioHandler::instance;
    bool audible = audio && audio->IsEnabled() && !NoFuel;
    _AudioSource->volume = audible ? kEngineVolume : 0.0f;
}

void RocketMovement::Update() {
    NoFuelTimerDestroy();
    if (!MoveShip) return;
    RunSpeedModel();
}

void RocketMovement::NoFuelTimerDestroy() {
    if (!NoFuel) return;
    TimeToDestroy -= engine::Time::deltaTime;
    if (TimeToDestroy <= 0.0f && _GamePlay) _GamePlay->EndGame();
}

bool RocketMovement::TakeSpeedTickIfDue() {
    if (engine::Time::time - lastTimestamp < timerSpeed) return false;
    lastTimestamp = engine::Time::time;
    return true;
}

void RocketMovement::SlowDown() {
    RocketSpeed -= static_cast<std::int32_t>(engine::Time::deltaTime * kSlowDownPerSecond);
}

void RocketMovement::RunSpeedModel() {
    if (InBCloud) {
        // A black cloud caps the speed; above the cap the rocket only slows down this frame.
        testSpeed = MaxSpeed - BlackCloudSpeed;
        if (RocketSpeed > testSpeed) {
            SlowDown();
            return;
        }
        if (TakeSpeedTickIfDue()) BoostUpToCap();
    } else if (InBlackHole) {
        // A black hole caps the speed too, and every tick inside it costs health.
        testSpeed = MaxSpeed - BlackHoleSpeed;
        bool slowed = false;
        if (RocketSpeed > testSpeed) {
            SlowDown();
            slowed = true;
        }
        if (TakeSpeedTickIfDue()) {
            if (!slowed) BoostUpToCap();
            if (_GamePlay) _GamePlay->InBlackHole();
        }
    } else {
        if (RocketSpeed >= MaxSpeed) return;
        if (TakeSpeedTickIfDue()) {
            // After an enemy hit the boosters skip their next ticks.
            if (tempBoosterIncr <= 0)
                RocketSpeed += BoosterIncrease;
            else
                tempBoosterIncr -= 1;
            if (RocketSpeed > MaxSpeed) RocketSpeed = MaxSpeed;
        }
    }
}

// Inside a field the boosters give half their gain, up to the field's cap, and never stall the rocket.
void RocketMovement::BoostUpToCap() {
    RocketSpeed += BoosterIncrease / 2;
    if (RocketSpeed <= 0)
        RocketSpeed = 1;
    else if (RocketSpeed > testSpeed)
        RocketSpeed = testSpeed;
}

void RocketMovement::FixedUpdate() {
    if (!rbPlayer) return;
    const float step = engine::Time::fixedDeltaTime;
    UpdateRocketSpeed();
    if (NoFuel) {
        // Out of fuel the rocket falls slowly and spins ever faster until it has turned past 180.
        rbPlayer->SetGravityScale(kTumbleGravityScale);
        float r = rbPlayer->rotation();
        testRotation = r;
        if (r > -180.0f && r < 180.0f) {
            RotateNoFuel += kTumbleSpinGrowth;
            // An upright rocket tumbles clockwise.
            rbPlayer->SetAngularVelocity(r > 0.0f ? RotateNoFuel * step : -(RotateNoFuel * step));
        } else {
            rbPlayer->SetAngularVelocity(0.0f);
        }
    }
    if (!NoFuel && MoveShip) {
        engine::Vector3 up = transform().up();
        engine::Vector2 nose{up.x, up.y};
        rbPlayer->SetVelocity(nose * static_cast<float>(RocketSpeed) * step);
    }
}

void RocketMovement::UpdateRocketSpeed() {
    testRotation = rbPlayer->rotation();
    if (!MoveShip) return;
    // The steering of this frame: the player's, or in a replay the record's.
    const Steer steer = FlightSession::SteerNow();
    if (steer == Steer::None) {
        // Lifting the finger keeps the tilt.
        rbPlayer->SetAngularVelocity(0.0f);
        return;
    }
    // The width is read again when the window has been resized, so the halves stay the
    // halves of the screen the player sees.
    float width = static_cast<float>(engine::Screen::width());
    if (width != ScreenWidth) ScreenWidth = width;
    const float turn = wingsSpeed * engine::Time::fixedDeltaTime;
    if (!FlightSession::Replaying()) clickPos = engine::Input::mousePosition().x;
    if (steer == Steer::Left)
        rbPlayer->SetAngularVelocity(testRotation < kTiltStop ? turn : 0.0f);
    else if (steer == Steer::Right)
        rbPlayer->SetAngularVelocity(testRotation > -kTiltStop ? -turn : 0.0f);
    // Exactly on the middle column the turn rate stays as it was.
}

void RocketMovement::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& obj = other.gameObject();
    if (obj.CompareTag(Tags::Ground)) {
        if (_GamePlay) _GamePlay->EndGame();
        return;
    }
    GP_SpawnedObjects* spawned = obj.GetComponentInParent<GP_SpawnedObjects>();
    if (obj.CompareTag(Tags::Enemy)) {
        // Hits while out of fuel grow ever more costly, for the rest of the flight.
        if (NoFuel) multiplyNoFuel += 2;
        tempBoosterIncr = kTicksWithoutGainAfterHit;
        RocketSpeed -= RocketSpeed / 3;
        if (spawned) {
            spawned->EnemyHit();
            spawned->PlaySound();
        }
        std::int32_t hitValue = spawned ? spawned->hitValue : 0;
        if (_GamePlay) _GamePlay->EnemyHit(multiplyNoFuel * hitValue);
    } else if (obj.CompareTag(Tags::Health)) {
        PlaceAgainWithSound(spawned);
        if (_GamePlay) _GamePlay->AddHealth();
    } else if (obj.CompareTag(Tags::Fuel)) {
        PlaceAgainWithSound(spawned);
        if (_GamePlay) _GamePlay->AddFuel();
        if (NoFuel) GotFuel();
    } else if (obj.CompareTag(Tags::Coin)) {
        if (spawned) spawned->ShowFloatingText();
        PlaceAgainWithSound(spawned);
        if (_GamePlay) _GamePlay->AddCoin();
    }
}

// A collected bonus is placed again ahead of the rocket and sounds.
void RocketMovement::PlaceAgainWithSound(GP_SpawnedObjects* bonus) {
    if (!bonus) return;
    bonus->RandomizePosition();
    bonus->PlaySound();
}

void RocketMovement::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(Tags::BlackCloud)) InBCloud = true;
    if (other.gameObject().CompareTag(Tags::BlackHole)) InBlackHole = true;
}

void RocketMovement::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(Tags::BlackCloud)) InBCloud = false;
    if (other.gameObject().CompareTag(Tags::BlackHole)) InBlackHole = false;
}

void RocketMovement::NoFuelLeft() {
    NoFuel = true;
    TimeToDestroy = kSecondsOutOfFuel;
    MoveShip = false;
    SetFlameAlpha(0.0f);
}

void RocketMovement::GotFuel() {
    // The tilt, the speed, the spin growth and the hit multiplier all carry on.
    MoveShip = true;
    NoFuel = false;
    SetFlameAlpha(1.0f);
    if (rbPlayer) rbPlayer->SetGravityScale(0.0f);
}

void RocketMovement::SetFlameAlpha(float alpha) {
    if (EngineSprite) EngineSprite->color.a = alpha;
}

void RocketMovement::EndGame() {
    BlackCloudSpeed = 0;
    BlackHoleSpeed = 0;
    RocketSpeed = 0;
    MaxSpeed = 0;
    wingsSpeed = 0.0f;
    DestroyRocket();
}

void RocketMovement::DestroyRocket() {
    if (ExplosionEffect) engine::World::Instantiate(ExplosionEffect, transform().position(), transform().rotation());
    // Deactivating stops the rocket's physics, contacts, updates and engine sound.
    gameObject().SetActive(false);
}

void RocketMovement::DumpFields(engine::FieldWriter& w) const {
    w.Field("RocketSpeed", RocketSpeed);
    w.Field("MaxSpeed", MaxSpeed);
    w.Field("wingsSpeed", wingsSpeed);
    w.Field("BoosterIncrease", BoosterIncrease);
    w.Field("tempBoosterIncr", tempBoosterIncr);
    w.Field("BoosterSpeed", BoosterSpeed);
    w.Field("InBCloud", InBCloud);
    w.Field("BlackCloudSpeed", BlackCloudSpeed);
    w.Field("InBlackHole", InBlackHole);
    w.Field("BlackHoleSpeed", BlackHoleSpeed);
    w.Field("ScreenWidth", ScreenWidth);
    w.Field("NoFuel", NoFuel);
    w.Field("RotateNoFuel", RotateNoFuel);
    w.Field("multiplyNoFuel", multiplyNoFuel);
    w.Field("TimeToDestroy", TimeToDestroy);
    w.Field("timerSpeed", timerSpeed);
    w.Field("lastTimestamp", lastTimestamp);
    w.Field("MoveShip", MoveShip);
    w.Field("testSpeed", testSpeed);
    w.Field("testRotation", testRotation);
    w.Field("clickPos", clickPos);
}

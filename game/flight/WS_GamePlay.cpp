#include "game/flight/WS_GamePlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Vibration.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/core/_Mix.h"
#include "game/flight/GP_Records.h"
#include "game/flight/RocketMovement.h"
#include "game/flight_ui/GP_UIControl.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/GLB_Records.h"
#include "game/replay/FlightSession.h"

namespace {
// The game-play scene ensures the profile, the music and the sound effects; the records service
// comes from GP_Records and the ad service from the main menu.
constexpr Service kLastGlobalOfThisScene = Service::Audio;
constexpr float kRocketWithAdY = -0.71f;
constexpr float kRadarHiddenY = -500.0f;

void MoveToY(engine::Transform* t, float y) {
    if (!t) return;
    engine::Vector3 p = t->position();
    t->SetPosition({p.x, y, p.z});
}
}  // namespace

// What the profile's upgrades make of this flight; a replay starts from its record's instead.
std::optional<FlightStartValues> WS_GamePlay::StartValues() const {
    if (const FlightStartValues* recorded = FlightSession::ReplayStart()) return *recorded;
    if (!PlayerInfo) return std::nullopt;
    FlightStartValues v;
    v.MaxHealth = static_cast<float>(PlayerInfo->Rocket_ShieldValue());
    v.HealthAddValue = PlayerInfo->Item_RepairValue();
    v.MaxFuel = PlayerInfo->Rocket_FuelTankValue();
    v.FuelAdd = static_cast<float>(PlayerInfo->Item_FuelValue());
    v.FuelConsumption = PlayerInfo->Rocket_FuelConsumptionValue();
    v.MaxSpeed = PlayerInfo->Rocket_SpeedValue();
    v.BlackCloudSpeed = PlayerInfo->Rocket_CloudFieldValue();
    v.BlackHoleSpeed = PlayerInfo->Rocket_BlackHoleFieldValue();
    v.wingsSpeed = static_cast<float>(PlayerInfo->Rocket_WingsValue());
    v.BoosterIncrease = PlayerInfo->Rocket_BoostersIncrease();
    v.CoinsAddValue = PlayerInfo->Item_CoinsValue();
    v.AdvertisementReward = PlayerInfo->GetAdvertisementRewardAmount();
    v.rocketWithAd = PlayerInfo->rocketWithAd;
    return v;
}

void WS_GamePlay::Start() {
    CheckAndGenerateGlobals();
    PlayerInfo = GLB_PlayerInfo::instance;
    const std::optional<FlightStartValues> start = StartValues();
    if (start) {
        MaxHealth = start->MaxHealth;
        HealthAddValue = start->HealthAddValue;
        MaxFuel = start->MaxFuel;
        FuelAdd = start->FuelAdd;
        FuelConsumption = start->FuelConsumption;
        if (cs_Rocket) {
            cs_Rocket->MaxSpeed = start->MaxSpeed;
            cs_Rocket->BlackCloudSpeed = start->BlackCloudSpeed;
            cs_Rocket->BlackHoleSpeed = start->BlackHoleSpeed;
            cs_Rocket->wingsSpeed = start->wingsSpeed;
            cs_Rocket->BoosterIncrease = start->BoosterIncrease;
        }
        CoinsAddValue = start->CoinsAddValue;
        if (csUIControl) csUIControl->SetAdvertisement(start->AdvertisementReward);
        FlightSession::NoteStart(*start);
    }
    CoinsColected = 0;
    CanPlay = true;
    CurrentHeight = 0;
    MaxHeight = 0;
    Health = MaxHealth;
    Fuel = static_cast<float>(MaxFuel);
    HealthDecreaseBlackHole = static_cast<std::int32_t>(MaxHealth * 0.05f);
    UpdateHeight();
    UpdateHealthBar();
    UpdateFuelBar();
    if (start && start->rocketWithAd) {
        if (rbPlayer) {
            // Through the body, so the height read in this very frame already sees the new place.
            rbPlayer->SetPosition({rbPlayer->position().x, kRocketWithAdY});
        }
        // The radar stays where it is: it is centred on the rocket and rides with the camera,
        // which follows the rocket down. Raised 140 units it would sweep empty sky far above the
        // rocket for the whole flight.
    }
}

void WS_GamePlay::Update() {
    GameTimer();
    UpdateHeight();
    CheckUpdateFuel();
}

void WS_GamePlay::CheckAndGenerateGlobals() { GlobalsBootstrap::EnsureGlobals(_Globals, kLastGlobalOfThisScene); }

void WS_GamePlay::GameTimer() {
    if (engine::Time::time - lastTimestamp < timerSpeed) return;
    lastTimestamp = engine::Time::time;
    if (csRecords) csRecords->LongestTimeAlive += 1;
    if (TimetoStartGame > 0) {
        TimetoStartGame -= 1;
        if (TimetoStartGame == 0 && cs_Rocket) cs_Rocket->MoveShip = true;
    }
}

void WS_GamePlay::UpdateHeight() {
    // Halves go to the even neighbour (the default rounding mode).
    if (rbPlayer) CurrentHeight = static_cast<std::int32_t>(std::nearbyint(rbPlayer->position().y));
    if (CurrentHeight > MaxHeight) MaxHeight = CurrentHeight;
    if (csUIControl) csUIControl->UpdateMaxHeight(MaxHeight);
    if (csRecords) csRecords->HighestReach = MaxHeight;
}

void WS_GamePlay::CheckUpdateFuel() {
    if (!cs_Rocket || !cs_Rocket->MoveShip || Fuel <= 0.0f || !CanPlay) return;
    Fuel = Fuel - FuelConsumption * engine::Time::deltaTime;
    if (Fuel <= 0.0f) {
        Fuel = 0.0f;
        cs_Rocket->NoFuelLeft();
    }
    UpdateFuelBar();
}

void WS_GamePlay::EnemyHit(std::int32_t hp) {
    DecreaseHealth(hp);
    if (csRecords) csRecords->MostEnemyDestroyed += 1;
}

void WS_GamePlay::InBlackHole() { DecreaseHealth(HealthDecreaseBlackHole); }

void WS_GamePlay::DecreaseHealth(std::int32_t hp) {
    if (hp < 1) hp = 1;
    Health = Health - static_cast<float>(hp);
    if (Health <= 0.0f) {
        // The hit that ends the flight is not counted as damage received.
        Health = 0.0f;
        EndGame();
    } else if (csRecords) {
        csRecords->MostDamageReceived += hp;
    }
    UpdateHealthBar();
}

void WS_GamePlay::AddHealth() {
    if (Health + static_cast<float>(HealthAddValue) < MaxHealth) {
        Health += static_cast<float>(HealthAddValue);
        if (csRecords) csRecords->MostRepaired += HealthAddValue;
    } else {
        float restored = MaxHealth - Health;
        Health = MaxHealth;
        if (csRecords) csRecords->MostRepaired += static_cast<std::int32_t>(restored);
    }
    UpdateHealthBar();
    if (csRecords) csRecords->BonusRepair += 1;
}

void WS_GamePlay::AddFuel() {
    Fuel = std::min(Fuel + FuelAdd, static_cast<float>(MaxFuel));
    UpdateFuelBar();
    if (csRecords) csRecords->BonusFuel += 1;
}

void WS_GamePlay::AddCoin() {
    float y = rbPlayer ? rbPlayer->position().y : 0.0f;
    CoinsColected += _Mix::GetExtraCoin(CoinsAddValue, y);
    if (csUIControl) csUIControl->UpdateCoinCollected(CoinsColected);
    if (csRecords) csRecords->BonusCoins += 1;
}

void WS_GamePlay::EndGame() {
    // Two end causes can arrive in one physics step (the ground and a last hit): the flight
    // ends, and is credited, once.
    if (!CanPlay) return;
    // A replay shows the end as it happened but credits, saves and shakes nothing.
    const bool replay = FlightSession::Replaying();
    if (!replay) VibrateWhenOn();
    StopRocket();
    CreditFlightCoins(!replay);
    ShowFlightFigures();
    if (csRecords)
        FlightSession::FlightEnded({.MaxHeight = MaxHeight,
                                    .CoinsCollected = CoinsColected,
                                    .EnemiesHit = csRecords->MostEnemyDestroyed,
                                    .DamageTaken = csRecords->MostDamageReceived,
                                    .FlightTime = csRecords->LongestTimeAlive});
    DecideHighScore();
    if (!replay) HandOverRecords();
    ExplodeAndHideRadar();
}

void WS_GamePlay::VibrateWhenOn() {
    GLB_AudioHandler* audio = GLB_AudioHandler::instance;
    if (audio && audio->CanVibrate) engine::Vibration::Vibrate();
}

// The rocket stops, explodes and is deactivated; the flight takes no more figures.
void WS_GamePlay::StopRocket() {
    if (cs_Rocket) cs_Rocket->EndGame();
    CanPlay = false;
}

// The flight's coins plus the height coins (at least 5) go to the profile, which is saved at once.
void WS_GamePlay::CreditFlightCoins(bool toProfile) {
    CoinsColected += MaxHeight > 5 ? MaxHeight : 5;
    if (PlayerInfo && toProfile) {
        PlayerInfo->Add_TotalCoins(CoinsColected);
        PlayerInfo->SavePlayer();
    }
}

void WS_GamePlay::ShowFlightFigures() {
    if (csUIControl) csUIControl->UpdateTotalCoins(CoinsColected);
    if (csUIControl && csRecords) csUIControl->EndGame(*csRecords);
}

// Against the stored record before this flight raises it: equalling it is no new high.
void WS_GamePlay::DecideHighScore() {
    GLB_Records* records = GLB_Records::instance;
    bool highScore = records && csRecords && records->MaxHightReached < csRecords->HighestReach;
    if (csUIControl) csUIControl->ShowHighScore(highScore);
}

// The records service raises and saves its records and tells whether a reward now waits.
void WS_GamePlay::HandOverRecords() {
    bool achievement = csRecords && csRecords->GameFinished_CheckRecords();
    if (csUIControl) csUIControl->ShowAchievementUnlocked(achievement);
}

void WS_GamePlay::ExplodeAndHideRadar() {
    if (GLB_AudioHandler* audio = GLB_AudioHandler::instance) audio->RocketExplosion();
    MoveToY(RadarPos, kRadarHiddenY);
}

void WS_GamePlay::UpdateHealthBar() {
    if (csUIControl) csUIControl->UpdateHealthBar(Health / MaxHealth);
}

void WS_GamePlay::UpdateFuelBar() {
    if (csUIControl) csUIControl->UpdateFuelBar(Fuel / static_cast<float>(MaxFuel));
}

void WS_GamePlay::DumpFields(engine::FieldWriter& w) const {
    w.Field("MaxHealth", MaxHealth);
    w.Field("MaxFuel", MaxFuel);
    w.Field("CurrentHeight", CurrentHeight);
    w.Field("MaxHeight", MaxHeight);
    w.Field("Health", Health);
    w.Field("HealthAddValue", HealthAddValue);
    w.Field("CoinsColected", CoinsColected);
    w.Field("CoinsAddValue", CoinsAddValue);
    w.Field("Fuel", Fuel);
    w.Field("FuelConsumption", FuelConsumption);
    w.Field("FuelAdd", FuelAdd);
    w.Field("HealthDecreaseBlackHole", HealthDecreaseBlackHole);
    w.Field("timerSpeed", timerSpeed);
    w.Field("lastTimestamp", lastTimestamp);
    w.Field("TimetoStartGame", TimetoStartGame);
    w.Field("CanPlay", CanPlay);
}

#include "game/flight_ui/GP_PanelMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Ping.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kProbeHost = "8.8.8.8";
constexpr float kProbeTimeout = 5.0f;
constexpr float kProbeInterval = 0.1f;

// A shown value has no decimals: the nearest whole number, halves away from zero.
std::string Whole(float value) { return std::to_string(std::lround(value)); }

void Show(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// One step of a counter that climbs by `span` per second times the speed and stops at its
// figure; the text follows only while it climbs.
void Advance(float& current, float target, float span, float speed, engine::Text* text) {
    if (!(current < target)) return;
    current = std::min(target, current + speed * engine::Time::deltaTime * span);
    Show(text, Whole(current));
}

}  // namespace

GP_PanelMenu::GP_PanelMenu() = default;
GP_PanelMenu::~GP_PanelMenu() = default;

void GP_PanelMenu::Update() {
    if (!StartCounter) return;
    Advance(HeightCurrent, static_cast<float>(MaxHeight), static_cast<float>(MaxHeight), CounterSpeed, txtEG_Height);
    // The coins count from the bonus coins, so their span is the height coins and any reward.
    Advance(CoinsCurrent, static_cast<float>(CoinsTotal), static_cast<float>(CoinsTotal) - CoinsColected, CounterSpeed,
            txtEG_Coins);
    Advance(EnemiesCurrent, static_cast<float>(EnemiesDestroyed), static_cast<float>(EnemiesDestroyed), CounterSpeed,
            txtEG_EnemiesDestroyed);
    Advance(DmgTakenCurrent, static_cast<float>(DmgTaken), static_cast<float>(DmgTaken), CounterSpeed, txtEG_DmgTaken);
    Advance(DmgRepairedCurrent, static_cast<float>(DmgRepaired), static_cast<float>(DmgRepaired), CounterSpeed,
            txtEG_DmgRepaired);
    Advance(CollectedBonusesCurrent, static_cast<float>(CollectedBonues), static_cast<float>(CollectedBonues),
            CounterSpeed, txtEG_CollectedBonuses);
}

void GP_PanelMenu::SetMaxHeight(std::int32_t value) { MaxHeight = value; }

void GP_PanelMenu::SetCoins(std::int32_t value, std::int32_t value2) {
    CoinsTotal = value2;
    CoinsCurrent = static_cast<float>(value);
    CoinsColected = static_cast<float>(value);
}

void GP_PanelMenu::SetEnemiesDestroyedt(std::int32_t value) { EnemiesDestroyed = value; }
void GP_PanelMenu::SetDmgTaken(std::int32_t value) { DmgTaken = value; }
void GP_PanelMenu::SetDmgRepaired(std::int32_t value) { DmgRepaired = value; }
void GP_PanelMenu::SetCollectedBonuses(std::int32_t value) { CollectedBonues = value; }
void GP_PanelMenu::AddCoins(std::int32_t value) { CoinsTotal += value; }

void GP_PanelMenu::SetStartValues() {
    Show(txtEG_Height, "0");
    Show(txtEG_Coins, Whole(CoinsColected));
    Show(txtEG_EnemiesDestroyed, "0");
    Show(txtEG_DmgTaken, "0");
    Show(txtEG_DmgRepaired, "0");
    Show(txtEG_CollectedBonuses, "0");
}

void GP_PanelMenu::SeCounterValues() { StartCounter = true; }

void GP_PanelMenu::ShowHighScore(bool show) {
    if (gobjNewScore) gobjNewScore->SetActive(show);
}

void GP_PanelMenu::ShowAchievementUnlocked(bool show) {
    if (gobjAchievementUnlocked) gobjAchievementUnlocked->SetActive(show);
}

void GP_PanelMenu::CheckConnectionToMasterServer() {
    probePing_ = std::make_unique<engine::Ping>(kProbeHost);
    probeStarted_ = engine::Time::time;
    ProbeStep();
}

void GP_PanelMenu::ProbeStep() {
    if (!probePing_) return;
    if (probePing_->isDone()) {
        probePing_.reset();
        ShowAdvertisementButton();
        return;
    }
    if (engine::Time::time - probeStarted_ >= kProbeTimeout) {
        probePing_.reset();
        return;
    }
    // The timer goes with this component when the scene is left.
    engine::World::Invoke(this, kProbeInterval, [this] { ProbeStep(); });
}

namespace {
// A text reference dumps as what it shows.
void TextField(engine::FieldWriter& w, const char* name, const engine::Text* text) {
    if (text) w.Field(name, text->text);
}
}  // namespace

void GP_PanelMenu::DumpFields(engine::FieldWriter& w) const {
    TextField(w, "txtEG_Height", txtEG_Height);
    TextField(w, "txtEG_Coins", txtEG_Coins);
    TextField(w, "txtEG_EnemiesDestroyed", txtEG_EnemiesDestroyed);
    TextField(w, "txtEG_DmgTaken", txtEG_DmgTaken);
    TextField(w, "txtEG_DmgRepaired", txtEG_DmgRepaired);
    TextField(w, "txtEG_CollectedBonuses", txtEG_CollectedBonuses);
    if (gobjNewScore) w.Field("gobjNewScore", gobjNewScore->activeSelf());
    if (gobjAchievementUnlocked) w.Field("gobjAchievementUnlocked", gobjAchievementUnlocked->activeSelf());
    w.Field("MaxHeight", MaxHeight);
    w.Field("CoinsTotal", CoinsTotal);
    w.Field("EnemiesDestroyed", EnemiesDestroyed);
    w.Field("DmgTaken", DmgTaken);
    w.Field("DmgRepaired", DmgRepaired);
    w.Field("CollectedBonues", CollectedBonues);
    w.Field("StartCounter", StartCounter);
    w.Field("CounterSpeed", CounterSpeed);
    w.Field("HeightCurrent", HeightCurrent);
    w.Field("CoinsCurrent", CoinsCurrent);
    w.Field("CoinsColected", CoinsColected);
    w.Field("EnemiesCurrent", EnemiesCurrent);
    w.Field("DmgTakenCurrent", DmgTakenCurrent);
    w.Field("DmgRepairedCurrent", DmgRepairedCurrent);
    w.Field("CollectedBonusesCurrent", CollectedBonusesCurrent);
}

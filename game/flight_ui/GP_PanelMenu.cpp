/*
 * Holds the figures of one flight and runs a float counter towards each, writing the text as the
 * counter moves. The setters only store targets, SetStartValues writes the first texts, and
 * SeCounterValues opens the gate that Update checks, so the calls belong in that order. Each
 * counter keeps its own progress between frames, which lets a target raised later be counted up as
 * well. The connection probe is separate: it reschedules itself by timer and shares no state with
 * the counters.
 */
#include "game/flight_ui/GP_PanelMenu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Ping.h"
#include "engine/ui/Text.h"
#include "game/menus/CoinCounter.h"

namespace {

constexpr const char* kProbeHost = "8.8.8.8";
constexpr float kProbeTimeout = 5.0f;
constexpr float kProbeInterval = 0.1f;

// The texts are optional: without one the counter still advances, it just isn't shown.
void Show(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// One frame of a counter that climbs from `from` to its figure in 1 / speed seconds, as the
// menus' coin totals run; the text follows only while it climbs. A counter standing at or above
// its figure stays where it is.
void Count(float& current, float from, std::int32_t figure, float speed, engine::Text* text) {
    const float target = static_cast<float>(figure);
    // A figure of 0 never gets past this test, so its text stays as SetStartValues wrote it. The
    // same test ends a finished count, and lets it go on if the figure has grown since.
    if (!(current < target)) return;
    CoinCounter::Step(current, from, target, speed, engine::Time::deltaTime);
    Show(text, CoinCounter::Format(current));
}

}  // namespace

// Constructor and destructor are defined here, not in the header, because the unique_ptr member
// needs the complete engine::Ping type, which the header only declares.
GP_PanelMenu::GP_PanelMenu() = default;
GP_PanelMenu::~GP_PanelMenu() = default;

void GP_PanelMenu::Update() {
    if (!StartCounter) return;
    Count(HeightCurrent, 0.0f, MaxHeight, CounterSpeed, txtEG_Height);
    // The coins count from the bonus coins, so their span is the height coins and any reward.
    Count(CoinsCurrent, CoinsColected, CoinsTotal, CounterSpeed, txtEG_Coins);
    Count(EnemiesCurrent, 0.0f, EnemiesDestroyed, CounterSpeed, txtEG_EnemiesDestroyed);
    Count(DmgTakenCurrent, 0.0f, DmgTaken, CounterSpeed, txtEG_DmgTaken);
    Count(DmgRepairedCurrent, 0.0f, DmgRepaired, CounterSpeed, txtEG_DmgRepaired);
    Count(CollectedBonusesCurrent, 0.0f, CollectedBonues, CounterSpeed, txtEG_CollectedBonuses);
}

void GP_PanelMenu::SetMaxHeight(std::int32_t value) { MaxHeight = value; }

// Unlike the other setters this one also places the counter, so calling it again rewinds the
// count. SetCoins(30, 130) starts at 30 and climbs the remaining 100.
void GP_PanelMenu::SetCoins(std::int32_t value, std::int32_t value2) {
    CoinsTotal = value2;
    CoinsCurrent = static_cast<float>(value);
    CoinsColected = static_cast<float>(value);
}

void GP_PanelMenu::SetEnemiesDestroyedt(std::int32_t value) { EnemiesDestroyed = value; }
void GP_PanelMenu::SetDmgTaken(std::int32_t value) { DmgTaken = value; }
void GP_PanelMenu::SetDmgRepaired(std::int32_t value) { DmgRepaired = value; }
void GP_PanelMenu::SetCollectedBonuses(std::int32_t value) { CollectedBonues = value; }
// Moves only the end of the count. If the counter already stands at 130, adding 200 makes the
// target 330, and the next Update climbs on from 130 without a restart.
void GP_PanelMenu::AddCoins(std::int32_t value) { CoinsTotal += value; }

// Call it after SetCoins, since the coin text begins at the stored starting coins and not at 0. It
// changes texts only and leaves the counters alone.
void GP_PanelMenu::SetStartValues() {
    Show(txtEG_Height, "0");
    Show(txtEG_Coins, CoinCounter::Format(CoinsColected));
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

// Each step either ends the probe by dropping the ping or schedules exactly one more step. The
// answer is checked before the time limit, so one that is there at the last step still counts.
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

// A reference that is not set leaves its field out, while the numbers are written whatever their
// value. The names repeat the members' own spelling, such as CollectedBonues.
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

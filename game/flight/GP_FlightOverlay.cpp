/*
 * Turns the flight's figures into label text and brings up the end panel after a short delay.
 * EndGame starts a countdown, Update runs it down, and ShowEndPanel then builds its line from the
 * height, coin total and high-score flag held at that moment. The total and the flag may therefore
 * still arrive after EndGame, as long as the countdown is running.
 */
#include "game/flight/GP_FlightOverlay.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/Palette.h"
#include "game/core/_Mix.h"
#include "game/flight/GP_Records.h"
#include "game/menus/AS_SceneChanger.h"

namespace {

// Negative ratios show as 0%, while those above 1 are not capped. In the default rounding mode
// halves go to the even number: 0.125 gives 12%.
std::string Percent(float ratio) {
    float shown = ratio < 0.0f ? 0.0f : ratio;
    return std::to_string(static_cast<int>(std::nearbyint(shown * 100.0f))) + "%";
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// A gauge running low turns its line to a warning colour, white again once it is refilled.
constexpr float kLowRatio = 0.25f;

void SetGauge(engine::Text* text, const std::string& label, float ratio, engine::Color low) {
    if (!text) return;
    text->text = label + " " + Percent(ratio);
    // The test uses the unrounded ratio: 0.25 is coloured as low, while 0.254 also reads 25% but
    // stays white.
    text->color = ratio <= kLowRatio ? low : Palette::White;
}

}  // namespace

void GP_FlightOverlay::Start() {
    CanvasEndGame = 0.0f;
    UpdateCoinCollected(0);
    ShowEndPanel(false);
}

void GP_FlightOverlay::Update() {
    // Zero means no countdown is pending, so the panel is raised once for each EndGame.
    if (CanvasEndGame <= 0.0f) return;
    CanvasEndGame -= engine::Time::deltaTime;
    if (CanvasEndGame <= 0.0f) {
        CanvasEndGame = 0.0f;
        ShowEndPanel(true);
    }
}

void GP_FlightOverlay::UpdateHealthBar(float ratio) { SetGauge(txtHealth, "Health", ratio, Palette::Repair); }

void GP_FlightOverlay::UpdateFuelBar(float ratio) { SetGauge(txtFuel, "Fuel", ratio, Palette::FlameHot); }

void GP_FlightOverlay::UpdateMaxHeight(std::int32_t height) {
    FlightHeight = height;
    SetText(txtHeight, "Height " + std::to_string(height));
}

void GP_FlightOverlay::UpdateCoinCollected(std::int32_t coins) {
    CoinsCollected = coins;
    SetText(txtCoins, "Coins " + std::to_string(coins));
}

// At the end the flight's coins take in the height coins; the read-out shows what was earned.
void GP_FlightOverlay::UpdateTotalCoins(std::int32_t totalCoins) {
    // Shares its label with UpdateCoinCollected, so whichever is called last is what shows.
    CoinsTotal = totalCoins;
    SetText(txtCoins, "Coins " + std::to_string(totalCoins));
}

void GP_FlightOverlay::EndGame(const GP_Records& csRecords) {
    // Replaces the last height from UpdateMaxHeight for the end line; the height label itself is
    // not rewritten.
    FlightHeight = csRecords.HighestReach;
    CanvasEndGame = 1.0f;
}

void GP_FlightOverlay::ShowHighScore(bool show) { HighScore = show; }

void GP_FlightOverlay::ShowAchievementUnlocked(bool) {}

void GP_FlightOverlay::SetAdvertisement(std::int32_t) {}

void GP_FlightOverlay::OnClick_NewFlight() {
    if (sceneChanger) sceneChanger->FadeToScene(_Mix::scene_GamePlay);
}

void GP_FlightOverlay::ShowEndPanel(bool show) {
    if (show) {
        std::string line = "Height " + std::to_string(FlightHeight) + "   +" + std::to_string(CoinsTotal) + " coins";
        // The high-score message takes the place of the fly-again prompt.
        line += HighScore ? "\nNew high score!" : "\nPress Enter or tap to fly again";
        SetText(txtEndGame, line);
    }
    if (pnlEndGame) pnlEndGame->SetActive(show);
}

void GP_FlightOverlay::DumpFields(engine::FieldWriter& w) const {
    w.Field("CanvasEndGame", CanvasEndGame);
    w.Field("CoinsCollected", CoinsCollected);
    w.Field("CoinsTotal", CoinsTotal);
    w.Field("FlightHeight", FlightHeight);
    w.Field("HighScore", HighScore);
}

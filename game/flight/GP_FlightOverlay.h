#pragma once
// A plain read-out of the flight for the game-play scene: health, fuel, height and coins, and
// after the end a line offering a new flight. It takes the same calls as the flight display.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class AS_SceneChanger;
class GP_Records;

class GP_FlightOverlay : public engine::Component {
public:
    SKY_COMPONENT(GP_FlightOverlay)

    engine::Text* txtHealth = nullptr;
    engine::Text* txtFuel = nullptr;
    engine::Text* txtHeight = nullptr;
    engine::Text* txtCoins = nullptr;
    engine::Text* txtEndGame = nullptr;
    engine::GameObject* pnlEndGame = nullptr;  // the end line and its new-flight button
    AS_SceneChanger* sceneChanger = nullptr;

    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    void UpdateHealthBar(float ratio);
    void UpdateFuelBar(float ratio);
    void UpdateMaxHeight(std::int32_t height);
    void UpdateCoinCollected(std::int32_t coins);
    void UpdateTotalCoins(std::int32_t totalCoins);
    void EndGame(const GP_Records& csRecords);
    void ShowHighScore(bool show);
    void ShowAchievementUnlocked(bool show);
    void SetAdvertisement(std::int32_t reward);

    // The new-flight button: the game-play scene again.
    void OnClick_NewFlight();

private:
    void ShowEndPanel(bool show);

    float CanvasEndGame = 0.0f;  // seconds until the end line shows; 0 when none is pending
    std::int32_t CoinsCollected = 0;
    std::int32_t CoinsTotal = 0;
    std::int32_t FlightHeight = 0;
    bool HighScore = false;
};

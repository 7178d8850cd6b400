#pragma once
// The end-of-flight tally: the flight's six figures (height, coins, enemies hit, damage taken,
// damage repaired, bonuses collected), run up from their start values to the figures in two
// seconds once counting starts, and the new-high-score and achievement flags.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Ping;
class Text;
}  // namespace engine

class GP_PanelMenu : public engine::Component {
public:
    SKY_COMPONENT(GP_PanelMenu)

    GP_PanelMenu();
    ~GP_PanelMenu() override;

    engine::Text* txtEG_Height = nullptr;
    engine::Text* txtEG_Coins = nullptr;
    engine::Text* txtEG_EnemiesDestroyed = nullptr;
    engine::Text* txtEG_DmgTaken = nullptr;
    engine::Text* txtEG_DmgRepaired = nullptr;
    engine::Text* txtEG_CollectedBonuses = nullptr;
    engine::GameObject* gobjNewScore = nullptr;
    engine::GameObject* gobjAchievementUnlocked = nullptr;
    engine::GameObject* gobjBtnAdvertisement = nullptr;  // the offer; the tally leaves it alone

    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    void SetMaxHeight(std::int32_t value);
    // The coin counter runs from `value` (the coins of the bonuses) up to `value2` (all coins
    // credited for the flight).
    void SetCoins(std::int32_t value, std::int32_t value2);
    void SetEnemiesDestroyedt(std::int32_t value);
    void SetDmgTaken(std::int32_t value);
    void SetDmgRepaired(std::int32_t value);
    void SetCollectedBonuses(std::int32_t value);
    void AddCoins(std::int32_t value);
    void SetStartValues();
    // Starts the counting; bound to the end of the panel's opening animation.
    void SeCounterValues();
    void ShowHighScore(bool show);
    void ShowAchievementUnlocked(bool show);
    void CheckForInternet_Advertisement() {}
    void ShowAdvertisementButton() {}

private:
    friend struct GP_PanelMenuTestAccess;

    // Pings a public host and waits up to 5 s of game time for the answer. Nothing starts it,
    // and neither outcome changes the game.
    void CheckConnectionToMasterServer();
    void ProbeStep();

    std::int32_t MaxHeight = 0;
    std::int32_t CoinsTotal = 0;
    std::int32_t EnemiesDestroyed = 0;
    std::int32_t DmgTaken = 0;
    std::int32_t DmgRepaired = 0;
    std::int32_t CollectedBonues = 0;
    bool StartCounter = false;
    const float CounterSpeed = 0.5f;
    float HeightCurrent = 0.0f;
    float CoinsCurrent = 0.0f;
    float CoinsColected = 0.0f;
    float EnemiesCurrent = 0.0f;
    float DmgTakenCurrent = 0.0f;
    float DmgRepairedCurrent = 0.0f;
    float CollectedBonusesCurrent = 0.0f;

    std::unique_ptr<engine::Ping> probePing_;
    float probeStarted_ = 0.0f;
};

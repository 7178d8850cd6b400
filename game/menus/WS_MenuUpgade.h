#pragma once
// The upgrade menu: the coins as an animated counter, and a row per upgrade line with the price
// of its next level, an image of its level and a buy button. Every level bought is saved at once.
// Leaves for a flight, the main menu or the coin store.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/core/GlobalsBootstrap.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RichTextLabel;
}  // namespace engine
class AS_SceneChanger;
class CoinBurst;
class GLB_PlayerInfo;

class WS_MenuUpgade : public engine::Component {
public:
    SKY_COMPONENT(WS_MenuUpgade)

    std::vector<GlobalsBootstrap::ServiceTemplate> _Globals;
    engine::GameObject* pnlHelp = nullptr;
    AS_SceneChanger* SceneChanger = nullptr;
    engine::RichTextLabel* txtTotalCoins = nullptr;
    const float animationTime = 2.0f;  // a change of the counter shows in half a second
    float desiredNumber = 0.0f;
    float initialNumber = 0.0f;
    float currentNumber = 0.0f;
    engine::RichTextLabel* txtRocketSpeed = nullptr;
    engine::RichTextLabel* txtBoosters = nullptr;
    engine::RichTextLabel* txtWings = nullptr;
    engine::RichTextLabel* txtShield = nullptr;
    engine::RichTextLabel* txtStormProtection = nullptr;
    engine::RichTextLabel* txtFuelTank = nullptr;
    engine::RichTextLabel* txtFuelConsumption = nullptr;
    engine::RichTextLabel* txtCoinItem = nullptr;
    engine::RichTextLabel* txtFuelItem = nullptr;
    engine::RichTextLabel* txtRepairItem = nullptr;
    engine::Image* imgRocketSpeed = nullptr;
    engine::Image* imgBoosters = nullptr;
    engine::Image* imgWings = nullptr;
    engine::Image* imgShield = nullptr;
    engine::Image* imgStormProtection = nullptr;
    engine::Image* imgFuelTank = nullptr;
    engine::Image* imgFuelConsumption = nullptr;
    engine::Image* imgCoinItem = nullptr;
    engine::Image* imgFuelItem = nullptr;
    engine::Image* imgRepairItem = nullptr;
    std::vector<engine::Sprite> spriteUpgrades;  // element n shows level n; element 0 anything else
    // A price the coins do not cover shows in this colour, so the player sees why a buy does
    // nothing; the others keep the colour the scene gave them.
    engine::Color priceShortColor{0.8f, 0.8f, 0.8f, 0.45f};
    // Each row's BUY button and the coin before its price, in menu order: a BUY that cannot buy
    // (too few coins, or the line at its maximum) looks unavailable, and "MAX" stands alone.
    std::vector<engine::Button*> buyButtons;
    std::vector<engine::Image*> priceCoins;
    engine::Color buyUnavailableColor{0.62f, 0.64f, 0.7f, 0.7f};
    // A bought level's coins fly from the counter to its row.
    CoinBurst* coinBurst = nullptr;

    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    // Buy one level of a line (no click sound; a refused buy changes and writes nothing). Each
    // buys the line of UpgradeLines.h of the same name.
    void Upgrade_RocketSpeed();
    void Upgrade_Boosters();
    void Upgrade_Wings();
    void Upgrade_Shield();
    void Upgrade_StormProtection();
    void Upgrade_FuelTank();
    void Upgrade_FuelConsumption();
    void Upgrade_CoinItem();
    void Upgrade_FuelItem();
    void Upgrade_RepairItem();
    void menu_StartGame();
    void menu_BackMenu();
    void menu_StoreMenu();

    // The price of the level after `nUpgrade` (0 outside 1 to 19), and the row's price text.
    static std::int32_t Upgrade_Cost(std::int32_t nUpgrade);
    static std::string Upgrade_Cost_Txt(std::int32_t nUpgrade, std::int32_t nMax);
    const engine::Sprite& GetSpriteUpgrade(std::int32_t nUpgrade) const;

    // Where the row of upgrade line i (UpgradeLines() order) keeps its price text and level image.
    struct RowFields {
        engine::RichTextLabel* WS_MenuUpgade::*price;
        engine::Image* WS_MenuUpgade::*levelImage;
    };
    static const RowFields& RowFieldsOf(std::size_t line);
    // Buys one level of upgrade line i: what the row's buy button does.
    void BuyLine(std::size_t line);

private:
    void CheckAndGenerateGlobals();
    void BuyLineNamed(std::string_view name);
    void SetTextCost(std::size_t line);
    void SetImg(std::size_t line);
    void ShowAffordable();
    void SetText_TotalCoins();
    void SetNumber(float value);

    GLB_PlayerInfo* PlayerInfo = nullptr;
    std::vector<engine::Color> priceColors_;  // each price text's own colour, from the scene
};

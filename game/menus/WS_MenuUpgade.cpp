#include "game/menus/WS_MenuUpgade.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/core/CoinCounter.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/core/_Mix.h"
#include "game/menus/AS_SceneChanger.h"
#include "game/menus/CoinBurst.h"
#include "game/progression/GLB_PlayerInfo.h"

namespace {

// One row of the menu: the profile's level and limit for the line, the fixed number at which
// its price reads "MAX", and the row's price text and level image.
struct UpgradeRow {
    std::int32_t GLB_PlayerInfo::*level;
    std::int32_t GLB_PlayerInfo::*limit;
    std::int32_t textLimit;
    engine::RichTextLabel* WS_MenuUpgade::*text;
    engine::Image* WS_MenuUpgade::*image;
};

using P = GLB_PlayerInfo;
using M = WS_MenuUpgade;
// clang-format off
constexpr std::array<UpgradeRow, static_cast<size_t>(M::Line::Count)> kRows = {{
    {&P::rocketSpeed,           &P::nMax_rocketSpeed,           20, &M::txtRocketSpeed,      &M::imgRocketSpeed},
    {&P::rocketBoost,           &P::nMax_rocketBoost,           20, &M::txtBoosters,         &M::imgBoosters},
    {&P::rocketWings,           &P::nMax_rocketWings,           20, &M::txtWings,            &M::imgWings},
    {&P::rocketShield,          &P::nMax_rocketShield,          20, &M::txtShield,           &M::imgShield},
    {&P::rocketCloudField,      &P::nMax_rocketCloudField,      20, &M::txtStormProtection,  &M::imgStormProtection},
    {&P::rocketFuelTank,        &P::nMax_rocketFuelTank,        20, &M::txtFuelTank,         &M::imgFuelTank},
    {&P::rocketFuelConsumption, &P::nMax_rocketFuelConsumption, 20, &M::txtFuelConsumption,  &M::imgFuelConsumption},
    {&P::itemCoins,             &P::nMax_itemCoins,             10, &M::txtCoinItem,         &M::imgCoinItem},
    {&P::itemFuel,              &P::nMax_itemFuel,              10, &M::txtFuelItem,         &M::imgFuelItem},
    {&P::itemRepair,            &P::nMax_itemRepair,            10, &M::txtRepairItem,       &M::imgRepairItem},
}};

// The price of the next level, by the current level 1 to 19.
constexpr std::array<std::int32_t, 19> kPrices = {
    5, 14, 30, 75, 187, 472, 1167, 2917, 4375, 5468, 6835, 8543, 10251, 12301, 14058, 15815, 17791, 21235, 24680};
// clang-format on

const UpgradeRow& RowOf(M::Line line) { return kRows[static_cast<size_t>(line)]; }

}  // namespace

void WS_MenuUpgade::Start() {
    CheckAndGenerateGlobals();
    PlayerInfo = GLB_PlayerInfo::instance;
    // The counter runs up from 0 to the coins owned.
    currentNumber = 0.0f;
    initialNumber = 0.0f;
    desiredNumber = PlayerInfo ? static_cast<float>(PlayerInfo->TotalCoins) : 0.0f;
    priceColors_.clear();
    for (const UpgradeRow& row : kRows) {
        engine::RichTextLabel* text = this->*row.text;
        priceColors_.push_back(text ? text->color : engine::Color{1, 1, 1, 1});
    }
    for (int i = 0; i < static_cast<int>(Line::Count); ++i) SetTextCost(static_cast<Line>(i));
    ShowAffordable();
}

void WS_MenuUpgade::Update() {
    if (!CoinCounter::Step(currentNumber, initialNumber, desiredNumber, animationTime, engine::Time::deltaTime)) return;
    if (txtTotalCoins) txtTotalCoins->text = CoinCounter::Format(currentNumber);
}

void WS_MenuUpgade::CheckAndGenerateGlobals() { GlobalsBootstrap::EnsureGlobals(_Globals, Service::Audio); }

std::int32_t WS_MenuUpgade::Upgrade_Cost(std::int32_t nUpgrade) {
    if (nUpgrade < 1 || nUpgrade > 19) return 0;
    return kPrices[static_cast<size_t>(nUpgrade - 1)];
}

std::string WS_MenuUpgade::Upgrade_Cost_Txt(std::int32_t nUpgrade, std::int32_t nMax) {
    if (nUpgrade >= nMax) return "MAX";
    return std::to_string(Upgrade_Cost(nUpgrade));
}

const engine::Sprite& WS_MenuUpgade::GetSpriteUpgrade(std::int32_t nUpgrade) const {
    static const engine::Sprite kNone;
    size_t at = nUpgrade >= 1 && nUpgrade <= 20 ? static_cast<size_t>(nUpgrade) : 0;
    if (at < spriteUpgrades.size()) return spriteUpgrades[at];
    return spriteUpgrades.empty() ? kNone : spriteUpgrades[0];
}

void WS_MenuUpgade::Buy(Line line) {
    if (!PlayerInfo) return;
    const UpgradeRow& row = RowOf(line);
    std::int32_t level = PlayerInfo->*row.level;
    if (level >= PlayerInfo->*row.limit) return;
    std::int32_t price = Upgrade_Cost(level);
    if (PlayerInfo->TotalCoins < price) return;
    PlayerInfo->Add_TotalCoins(-price);
    PlayerInfo->*row.level = level + 1;
    SetText_TotalCoins();
    SetTextCost(line);
    ShowAffordable();
    const size_t at = static_cast<size_t>(line);
    if (coinBurst && at < buyButtons.size() && buyButtons[at]) coinBurst->Spent(buyButtons[at]->gameObject());
    PlayerInfo->SavePlayer();
}

void WS_MenuUpgade::SetTextCost(Line line) {
    const UpgradeRow& row = RowOf(line);
    if (engine::RichTextLabel* text = this->*row.text; text && PlayerInfo)
        text->text = Upgrade_Cost_Txt(PlayerInfo->*row.level, row.textLimit);
    SetImg(line);
}

void WS_MenuUpgade::SetImg(Line line) {
    const UpgradeRow& row = RowOf(line);
    // The level drawing has twenty steps: a line of ten fills two per level, so its maximum
    // reads as complete as any other's.
    if (engine::Image* img = this->*row.image; img && PlayerInfo && row.textLimit > 0)
        img->sprite = GetSpriteUpgrade(PlayerInfo->*row.level * (20 / row.textLimit));
}

void WS_MenuUpgade::ShowAffordable() {
    if (!PlayerInfo) return;
    for (size_t i = 0; i < kRows.size(); ++i) {
        engine::RichTextLabel* text = this->*kRows[i].text;
        if (!text || i >= priceColors_.size()) continue;
        std::int32_t level = PlayerInfo->*kRows[i].level;
        bool atLimit = level >= kRows[i].textLimit;
        bool shortOfCoins = !atLimit && PlayerInfo->TotalCoins < Upgrade_Cost(level);
        text->color = shortOfCoins ? priceShortColor : priceColors_[i];
        if (i < buyButtons.size() && buyButtons[i]) {
            // Still pressable (a refused buy does nothing), but it reads as out of reach.
            engine::ColorBlock& look = buyButtons[i]->colors;
            const bool can = !atLimit && !shortOfCoins;
            look.normalColor = can ? engine::Color{1, 1, 1, 1} : buyUnavailableColor;
            look.highlightedColor = can ? engine::Color{0.96f, 0.96f, 0.96f, 1} : buyUnavailableColor;
            look.selectedColor = look.highlightedColor;
        }
        if (i < priceCoins.size() && priceCoins[i]) priceCoins[i]->gameObject().SetActive(!atLimit);
    }
}

void WS_MenuUpgade::SetText_TotalCoins() {
    if (PlayerInfo) SetNumber(static_cast<float>(PlayerInfo->TotalCoins));
}

void WS_MenuUpgade::SetNumber(float value) {
    initialNumber = currentNumber;
    desiredNumber = value;
}

void WS_MenuUpgade::Upgrade_RocketSpeed() { Buy(Line::RocketSpeed); }
void WS_MenuUpgade::Upgrade_Boosters() { Buy(Line::Boosters); }
void WS_MenuUpgade::Upgrade_Wings() { Buy(Line::Wings); }
void WS_MenuUpgade::Upgrade_Shield() { Buy(Line::Shield); }
void WS_MenuUpgade::Upgrade_StormProtection() { Buy(Line::StormProtection); }
void WS_MenuUpgade::Upgrade_FuelTank() { Buy(Line::FuelTank); }
void WS_MenuUpgade::Upgrade_FuelConsumption() { Buy(Line::FuelConsumption); }
void WS_MenuUpgade::Upgrade_CoinItem() { Buy(Line::CoinItem); }
void WS_MenuUpgade::Upgrade_FuelItem() { Buy(Line::FuelItem); }
void WS_MenuUpgade::Upgrade_RepairItem() { Buy(Line::RepairItem); }

void WS_MenuUpgade::Click() {
    if (GLB_AudioHandler::instance) GLB_AudioHandler::instance->Audio_BtnClick();
}

void WS_MenuUpgade::FadeTo(int scene) {
    if (SceneChanger) SceneChanger->FadeToScene(scene);
}

void WS_MenuUpgade::menu_StartGame() {
    Click();
    FadeTo(_Mix::scene_GamePlay);
}

void WS_MenuUpgade::menu_BackMenu() {
    Click();
    FadeTo(_Mix::scene_MenuMain);
}

void WS_MenuUpgade::menu_StoreMenu() {
    Click();
    FadeTo(_Mix::scene_MenuStore);
}

void WS_MenuUpgade::DumpFields(engine::FieldWriter& w) const {
    w.Field("animationTime", animationTime);
    w.Field("desiredNumber", desiredNumber);
    w.Field("initialNumber", initialNumber);
    w.Field("currentNumber", currentNumber);
}

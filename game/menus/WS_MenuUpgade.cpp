/*
 * Runs the upgrade screen from one table of member pointers whose index is the same as that of
 * UpgradeLines(), so pricing, drawing and buying share their code for every row. A buy button's
 * call goes by name through BuyLineNamed to BuyLine, which takes the coins, raises the level,
 * redraws and saves. Start must come first: it fetches the profile and records the scene's price
 * colours that ShowAffordable later restores. The coin label follows separately, as Update moves
 * currentNumber towards the desiredNumber that a purchase sets.
 */
#include "game/menus/WS_MenuUpgade.h"

#include <array>
#include <span>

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
#include "game/menus/MenuActions.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/UpgradeLines.h"

namespace {

using M = WS_MenuUpgade;
// clang-format off
// The row fields of each upgrade line, in the lines' order.
constexpr std::array<M::RowFields, kUpgradeLineCount> kRowFields = {{
    {&M::txtRocketSpeed,     &M::imgRocketSpeed},
    {&M::txtBoosters,        &M::imgBoosters},
    {&M::txtWings,           &M::imgWings},
    {&M::txtShield,          &M::imgShield},
    {&M::txtStormProtection, &M::imgStormProtection},
    {&M::txtFuelTank,        &M::imgFuelTank},
    {&M::txtFuelConsumption, &M::imgFuelConsumption},
    {&M::txtCoinItem,        &M::imgCoinItem},
    {&M::txtFuelItem,        &M::imgFuelItem},
    {&M::txtRepairItem,      &M::imgRepairItem},
}};

// The price of the next level, by the current level 1 to 19.
constexpr std::array<std::int32_t, 19> kPrices = {
    5, 14, 30, 75, 187, 472, 1167, 2917, 4375, 5468, 6835, 8543, 10251, 12301, 14058, 15815, 17791, 21235, 24680};
// clang-format on

// A row left out of the table would still compile and then follow a null member pointer.
constexpr bool RowFieldsComplete() {
    for (const M::RowFields& row : kRowFields)
        if (!row.price || !row.levelImage) return false;
    return true;
}
static_assert(RowFieldsComplete(), "every upgrade line needs its row fields");

}  // namespace

// There is no bounds check here; the caller must keep line below kUpgradeLineCount.
const M::RowFields& WS_MenuUpgade::RowFieldsOf(std::size_t line) { return kRowFields[line]; }

void WS_MenuUpgade::Start() {
    // The globals come before the read of GLB_PlayerInfo::instance. That pointer may still be
    // null, so every later use of PlayerInfo tests it.
    CheckAndGenerateGlobals();
    PlayerInfo = GLB_PlayerInfo::instance;
    // The counter runs up from 0 to the coins owned.
    currentNumber = 0.0f;
    initialNumber = 0.0f;
    desiredNumber = PlayerInfo ? static_cast<float>(PlayerInfo->TotalCoins) : 0.0f;
    // The colours are recorded before ShowAffordable runs below, since it overwrites them on rows
    // the coins do not cover.
    priceColors_.clear();
    for (const RowFields& row : kRowFields) {
        engine::RichTextLabel* text = this->*row.price;
        // A missing label still adds an entry, white, so that priceColors_[i] stays the colour of
        // line i.
        priceColors_.push_back(text ? text->color : engine::Color{1, 1, 1, 1});
    }
    for (std::size_t i = 0; i < kUpgradeLineCount; ++i) SetTextCost(i);
    ShowAffordable();
}

void WS_MenuUpgade::Update() {
    // The label is rewritten only on frames where Step returns true; otherwise its text stays as
    // it is.
    if (!CoinCounter::Step(currentNumber, initialNumber, desiredNumber, animationTime, engine::Time::deltaTime)) return;
    if (txtTotalCoins) txtTotalCoins->text = CoinCounter::Format(currentNumber);
}

void WS_MenuUpgade::CheckAndGenerateGlobals() { GlobalsBootstrap::EnsureGlobals(_Globals, Service::Audio); }

std::int32_t WS_MenuUpgade::Upgrade_Cost(std::int32_t nUpgrade) {
    // The 0 means "no price", not "free", which is why BuyLine tests the limit before it asks for
    // a price. Level 1 gives 5, level 19 gives 24680 and level 20 gives 0.
    if (nUpgrade < 1 || nUpgrade > 19) return 0;
    return kPrices[static_cast<size_t>(nUpgrade - 1)];
}

std::string WS_MenuUpgade::Upgrade_Cost_Txt(std::int32_t nUpgrade, std::int32_t nMax) {
    // The cap is tested first because the price table runs past a ten-level line: at level 10 it
    // would still give 5468.
    if (nUpgrade >= nMax) return "MAX";
    return std::to_string(Upgrade_Cost(nUpgrade));
}

const engine::Sprite& WS_MenuUpgade::GetSpriteUpgrade(std::int32_t nUpgrade) const {
    // Static, so the reference returned for an empty sprite list stays valid after the call.
    static const engine::Sprite kNone;
    // A level outside 1 to 20 becomes index 0, and one beyond the loaded sprites falls back to
    // element 0 as well.
    size_t at = nUpgrade >= 1 && nUpgrade <= 20 ? static_cast<size_t>(nUpgrade) : 0;
    if (at < spriteUpgrades.size()) return spriteUpgrades[at];
    return spriteUpgrades.empty() ? kNone : spriteUpgrades[0];
}

// Every refusal returns before anything is changed. With 40 coins and a line at level 3, the price
// is 30: the total drops to 10, the level becomes 4, and the next price of 75 then shows as out of
// reach.
void WS_MenuUpgade::BuyLine(std::size_t line) {
    if (!PlayerInfo || line >= kUpgradeLineCount) return;
    const UpgradeLine& row = UpgradeLines()[line];
    std::int32_t level = PlayerInfo->*row.level;
    if (level >= PlayerInfo->*row.limit) return;
    // Priced from the level before the purchase; the coin check that follows also keeps the total
    // from going below zero.
    std::int32_t price = Upgrade_Cost(level);
    if (PlayerInfo->TotalCoins < price) return;
    PlayerInfo->Add_TotalCoins(-price);
    PlayerInfo->*row.level = level + 1;
    SetText_TotalCoins();
    SetTextCost(line);
    // All rows are checked again, not just this one, because the coins spent may put other lines
    // out of reach.
    ShowAffordable();
    const size_t at = static_cast<size_t>(line);
    if (coinBurst && at < buyButtons.size() && buyButtons[at]) coinBurst->Spent(buyButtons[at]->gameObject());
    // Saved after both the coins and the level have changed, so the file does not record a payment
    // without its level.
    PlayerInfo->SavePlayer();
}

// An unknown name buys nothing. The loop does not stop at a match, so names in UpgradeLines() must
// be unique or one press would buy in several lines.
void WS_MenuUpgade::BuyLineNamed(std::string_view name) {
    const std::span<const UpgradeLine, kUpgradeLineCount> lines = UpgradeLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (name == lines[i].name) BuyLine(i);
}

// The price reads "MAX" at the line's cap, whatever limit the profile holds.
void WS_MenuUpgade::SetTextCost(std::size_t line) {
    const UpgradeLine& row = UpgradeLines()[line];
    if (engine::RichTextLabel* text = this->*kRowFields[line].price; text && PlayerInfo)
        text->text = Upgrade_Cost_Txt(PlayerInfo->*row.level, row.cap);
    // Called even when the row has no price label, since the image is a separate field.
    SetImg(line);
}

void WS_MenuUpgade::SetImg(std::size_t line) {
    const UpgradeLine& row = UpgradeLines()[line];
    // The level drawing has twenty steps: a line of ten fills two per level, so its maximum
    // reads as complete as any other's.
    if (engine::Image* img = this->*kRowFields[line].levelImage; img && PlayerInfo && row.cap > 0)
        img->sprite = GetSpriteUpgrade(PlayerInfo->*row.level * (20 / row.cap));
}

void WS_MenuUpgade::ShowAffordable() {
    if (!PlayerInfo) return;
    for (std::size_t i = 0; i < kUpgradeLineCount; ++i) {
        engine::RichTextLabel* text = this->*kRowFields[i].price;
        if (!text || i >= priceColors_.size()) continue;
        std::int32_t level = PlayerInfo->*UpgradeLines()[i].level;
        // Tested against the cap, as SetTextCost does, so the colour, the button and the "MAX"
        // text agree.
        bool atLimit = level >= UpgradeLines()[i].cap;
        // Without the atLimit test, a ten-level line at its maximum would be compared with the
        // table's 5468 and its "MAX" could be dimmed.
        bool shortOfCoins = !atLimit && PlayerInfo->TotalCoins < Upgrade_Cost(level);
        // The normal colour comes from the recorded list, because the label itself may already
        // hold the dimmed one.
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
    // Counting restarts from the number now on screen, so a second purchase during the count
    // causes no jump: at 38 on the way from 40 to 35, a price of 14 sends it from 38 to 21.
    initialNumber = currentNumber;
    desiredNumber = value;
}

// These names are matched as text at run time, so renaming a line in the table must be repeated
// here; the compiler will not notice a mismatch.
void WS_MenuUpgade::Upgrade_RocketSpeed() { BuyLineNamed("RocketSpeed"); }
void WS_MenuUpgade::Upgrade_Boosters() { BuyLineNamed("Boosters"); }
void WS_MenuUpgade::Upgrade_Wings() { BuyLineNamed("Wings"); }
void WS_MenuUpgade::Upgrade_Shield() { BuyLineNamed("Shield"); }
void WS_MenuUpgade::Upgrade_StormProtection() { BuyLineNamed("StormProtection"); }
void WS_MenuUpgade::Upgrade_FuelTank() { BuyLineNamed("FuelTank"); }
void WS_MenuUpgade::Upgrade_FuelConsumption() { BuyLineNamed("FuelConsumption"); }
void WS_MenuUpgade::Upgrade_CoinItem() { BuyLineNamed("CoinItem"); }
void WS_MenuUpgade::Upgrade_FuelItem() { BuyLineNamed("FuelItem"); }
void WS_MenuUpgade::Upgrade_RepairItem() { BuyLineNamed("RepairItem"); }

// Nothing is saved on the way out, because BuyLine has already written each purchase.
void WS_MenuUpgade::menu_StartGame() {
    MenuActions::Click();
    MenuActions::FadeTo(SceneChanger, _Mix::scene_GamePlay);
}

void WS_MenuUpgade::menu_BackMenu() {
    MenuActions::Click();
    MenuActions::FadeTo(SceneChanger, _Mix::scene_MenuMain);
}

void WS_MenuUpgade::menu_StoreMenu() {
    MenuActions::Click();
    MenuActions::FadeTo(SceneChanger, _Mix::scene_MenuStore);
}

void WS_MenuUpgade::DumpFields(engine::FieldWriter& w) const {
    w.Field("animationTime", animationTime);
    w.Field("desiredNumber", desiredNumber);
    w.Field("initialNumber", initialNumber);
    w.Field("currentNumber", currentNumber);
}

#include "game/scenes/menus/UpgradeMenuScene.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "game/menus/AS_Help.h"
#include "game/menus/WS_MenuUpgade.h"
#include "game/scenes/ServiceTemplates.h"
#include "game/scenes/kit/CoinBurstBuild.h"
#include "game/scenes/kit/SceneFrame.h"
#include "game/scenes/kit/UiBuild.h"
#include "game/scenes/menus/HelpOverlay.h"
#include "game/scenes/menus/MenuLooks.h"

using namespace engine;
using namespace UiBuild;
using M = WS_MenuUpgade;

namespace {

// One row per upgrade line, in menu order: what it is called, its icon, its controller fields
// and its buy handler.
struct UpgradeRowLook {
    const char* name;
    const char* icon;
    RichTextLabel* M::*price;
    Image* M::*level;
    void (M::*buy)();
    const char* handler;
};
// clang-format off
const std::array<UpgradeRowLook, 10> kRows = {{
    {"Rocket speed",     "upgrade_speed.svg",            &M::txtRocketSpeed,     &M::imgRocketSpeed,     &M::Upgrade_RocketSpeed,     "WS_MenuUpgade.Upgrade_RocketSpeed"},
    {"Boosters",         "upgrade_boosters.svg",         &M::txtBoosters,        &M::imgBoosters,        &M::Upgrade_Boosters,        "WS_MenuUpgade.Upgrade_Boosters"},
    {"Wings",            "upgrade_wings.svg",            &M::txtWings,           &M::imgWings,           &M::Upgrade_Wings,           "WS_MenuUpgade.Upgrade_Wings"},
    {"Shield",           "upgrade_shield.svg",           &M::txtShield,          &M::imgShield,          &M::Upgrade_Shield,          "WS_MenuUpgade.Upgrade_Shield"},
    {"Storm protection", "upgrade_storm.svg",            &M::txtStormProtection, &M::imgStormProtection, &M::Upgrade_StormProtection, "WS_MenuUpgade.Upgrade_StormProtection"},
    {"Fuel tank",        "upgrade_fuel_tank.svg",        &M::txtFuelTank,        &M::imgFuelTank,        &M::Upgrade_FuelTank,        "WS_MenuUpgade.Upgrade_FuelTank"},
    {"Fuel consumption", "upgrade_fuel_consumption.svg", &M::txtFuelConsumption, &M::imgFuelConsumption, &M::Upgrade_FuelConsumption, "WS_MenuUpgade.Upgrade_FuelConsumption"},
    {"Coin bonus",       "upgrade_coin_item.svg",        &M::txtCoinItem,        &M::imgCoinItem,        &M::Upgrade_CoinItem,        "WS_MenuUpgade.Upgrade_CoinItem"},
    {"Fuel bonus",       "upgrade_fuel_item.svg",        &M::txtFuelItem,        &M::imgFuelItem,        &M::Upgrade_FuelItem,        "WS_MenuUpgade.Upgrade_FuelItem"},
    {"Repair bonus",     "upgrade_repair_item.svg",      &M::txtRepairItem,      &M::imgRepairItem,      &M::Upgrade_RepairItem,      "WS_MenuUpgade.Upgrade_RepairItem"},
}};
// clang-format on

constexpr Layout kRowPlaces{{0, 548}, {0, -138}};
constexpr Vector2 kRowSize{1000, 134};

void BuildRow(Transform& root, M& menu, const UpgradeRowLook& look, Vector2 pos) {
    Transform& row = AddPanel(root, {.name = std::string("row") + look.name,
                                     .sprite = "card_upgrade.svg",
                                     .pos = pos,
                                     .size = kRowSize,
                                     .raycastTarget = false})
                         .transform();
    AddImage(row,
             {.name = "imgIcon", .sprite = look.icon, .pos = {-430, 0}, .size = {104, 104}, .raycastTarget = false});
    AddText(row, {.name = "txtName",
                  .text = look.name,
                  .pos = {-120, 28},
                  .size = {500, 56},
                  .fontSize = 42,
                  .align = TextAlign::Left});
    menu.*look.level = &AddImage(row, {.name = "imgLevel",
                                       .sprite = "upgrade_level_1.svg",
                                       .pos = {-165, -30},
                                       .size = {414, 40},
                                       .raycastTarget = false});
    menu.priceCoins.push_back(&AddImage(
        row,
        {.name = "imgPriceCoin", .sprite = "coin.svg", .pos = {148, -2}, .size = {48, 48}, .raycastTarget = false}));
    menu.*look.price = &AddRichText(row, {.name = "txtPrice",
                                          .text = "",
                                          .pos = {255, 0},
                                          .size = {150, 70},
                                          .fontSize = 42,
                                          .color = Palette::Coin,
                                          .align = TextAlign::Left});
    void (M::*buy)() = look.buy;
    menu.buyButtons.push_back(&AddButton(row, {.name = "btnBuy",
                                               .sprite = "button_buy.svg",
                                               .label = "BUY",
                                               .pos = {420, 0},
                                               .size = {140, 106},
                                               .fontSize = 42,
                                               .handler = look.handler,
                                               .onClick = [&menu, buy] { (menu.*buy)(); }}));
}

}  // namespace

void SetupUpgradeMenuScene() {
    SceneFrame::Parts frame = MenuLooks::BuildFrame();
    Transform& root = *frame.ui.root;

    GameObject& controllerObj = GameObject::Create("MenuUpgrade");
    auto& menu = controllerObj.AddComponent<M>();
    menu._Globals = ServiceTemplates::Globals();
    menu.SceneChanger = frame.sceneChanger;
    for (int n = 0; n <= 20; ++n) menu.spriteUpgrades.push_back({"upgrade_level_" + std::to_string(n) + ".svg"});
    menu.priceShortColor = MenuLooks::kSoftText;
    menu.priceShortColor.a = 0.55f;

    Button& back = AddButton(root, {.name = "btnBack",
                                    .sprite = "button_square_secondary.svg",
                                    .pos = {-440, 840},
                                    .size = {130, 130},
                                    .handler = "WS_MenuUpgade.menu_BackMenu",
                                    .onClick = [&menu] { menu.menu_BackMenu(); }});
    AddImage(back.transform(),
             {.name = "imgBack", .sprite = "icon_back.svg", .pos = {0, 6}, .size = {76, 76}, .raycastTarget = false});
    MenuLooks::BackOnEscape(back);
    AddText(root, {.name = "txtTitle",
                   .text = "UPGRADES",
                   .pos = {0, 840},
                   .fontSize = MenuLooks::kTitleText,
                   .color = Palette::Ink});
    AS_Help& help = HelpOverlay::Build();
    menu.pnlHelp = &help.gameObject();
    AddButton(root, {.name = "btnHelp",
                     .sprite = "button_round_help.svg",
                     .pos = {440, 840},
                     .size = {130, 136},
                     .handler = "AS_Help.OnClick_Help",
                     .onClick = [&help] { help.OnClick_Help(); }});

    // The coins, counting, beside the way to the store.
    Transform& coins =
        AddPanel(root, {.name = "pnlCoins", .sprite = "panel_stats.svg", .pos = {-150, 690}, .size = {660, 130}})
            .transform();
    AddImage(coins,
             {.name = "imgCoin", .sprite = "coin.svg", .pos = {-260, 0}, .size = {86, 86}, .raycastTarget = false});
    menu.txtTotalCoins = &AddRichText(coins, {.name = "txtTotalCoins",
                                              .text = "0",
                                              .pos = {50, 0},
                                              .size = {480, 100},
                                              .fontSize = 76,
                                              .color = Palette::Coin,
                                              .align = TextAlign::Left});
    Button& store = AddButton(root, {.name = "btnStore",
                                     .sprite = "button_secondary.svg",
                                     .pos = {340, 690},
                                     .size = {300, 120},
                                     .fontSize = 46,
                                     .handler = "WS_MenuUpgade.menu_StoreMenu",
                                     .onClick = [&menu] { menu.menu_StoreMenu(); }});
    MenuLooks::IconLabel(store, "icon_store.svg", "STORE", 46);

    for (size_t i = 0; i < kRows.size(); ++i) BuildRow(root, menu, kRows[i], kRowPlaces.At(static_cast<int>(i)));

    AddButton(root, {.name = "btnFly",
                     .label = "FLY!",
                     .pos = {0, -870},
                     .size = {600, 140},
                     .fontSize = 72,
                     .handler = "WS_MenuUpgade.menu_StartGame",
                     .onClick = [&menu] { menu.menu_StartGame(); },
                     .isDefault = true});
    menu.coinBurst = &AddCoinBurst(root, menu.txtTotalCoins->gameObject());
}

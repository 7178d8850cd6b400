/*
 * Builds the upgrade menu: the coin total, one row for each upgrade line, and the ways to the
 * store, the help and the flight. The WS_MenuUpgade component is created first; the widgets fill
 * its pointers and lists, and most buttons call into it, while the help button calls the overlay's
 * own AS_Help. A line's number ties everything together: it selects the look, the fields and the
 * purchase, and matches the row's place in the lists of buttons and price coins.
 */
#include "game/scenes/menus/UpgradeMenuScene.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "game/menus/AS_Help.h"
#include "game/menus/WS_MenuUpgade.h"
#include "game/progression/UpgradeLines.h"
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

// The first row's centre and the step to the next. The step of 138 against a row height of 134
// leaves 4 between rows, so the two constants change together. The first row's top edge, 548 + 67
// = 615, stays 10 below the coin panel, which ends at 690 - 65 = 625.
constexpr Layout kRowPlaces{{0, 548}, {0, -138}};
constexpr Vector2 kRowSize{1000, 134};

// One row per upgrade line, in menu order: its name, icon, price, level and buy button. The buy
// handler's name is the line's.
void BuildRow(Transform& root, M& menu, std::size_t line, Vector2 pos) {
    // The same number indexes the upgrade table and the menu's field table, and is later passed to
    // BuyLine. It is not checked here; the caller keeps it below kUpgradeLineCount.
    const UpgradeLine& look = UpgradeLines()[line];
    const M::RowFields& fields = M::RowFieldsOf(line);
    Transform& row = AddPanel(root, {.name = std::string("row") + look.label,
                                     .sprite = "card_upgrade.svg",
                                     .pos = pos,
                                     .size = kRowSize,
                                     .raycastTarget = false})
                         .transform();
    AddImage(row,
             {.name = "imgIcon", .sprite = look.icon, .pos = {-430, 0}, .size = {104, 104}, .raycastTarget = false});
    AddText(row, {.name = "txtName",
                  .text = look.label,
                  .pos = {-120, 28},
                  .size = {500, 56},
                  .fontSize = 42,
                  .align = TextAlign::Left});
    // The field table holds pointers to members, so this stores the image in the menu field that
    // belongs to this line. The sprite given here is just a starting one; the full set is in
    // spriteUpgrades.
    menu.*fields.levelImage = &AddImage(row, {.name = "imgLevel",
                                              .sprite = "upgrade_level_1.svg",
                                              .pos = {-165, -30},
                                              .size = {414, 40},
                                              .raycastTarget = false});
    // Appended, not placed by index: entry i belongs to line i only because the rows are built in
    // order from 0, each once. The same holds for buyButtons below.
    menu.priceCoins.push_back(&AddImage(
        row,
        {.name = "imgPriceCoin", .sprite = "coin.svg", .pos = {148, -2}, .size = {48, 48}, .raycastTarget = false}));
    // Starts blank. Its box begins at 255 - 75 = 180, 8 past the coin's right edge at 172, and
    // ends at 330, before the buy button at 350.
    menu.*fields.price = &AddRichText(row, {.name = "txtPrice",
                                            .text = "",
                                            .pos = {255, 0},
                                            .size = {150, 70},
                                            .fontSize = 42,
                                            .color = Palette::Coin,
                                            .align = TextAlign::Left});
    // The line is captured by copy, as the parameter is gone when the click comes. The handler's
    // name is built from look.name, while the row shows look.label, so changing a label leaves the
    // handler's name alone.
    menu.buyButtons.push_back(&AddButton(row, {.name = "btnBuy",
                                               .sprite = "button_buy.svg",
                                               .label = "BUY",
                                               .pos = {420, 0},
                                               .size = {140, 106},
                                               .fontSize = 42,
                                               .handler = std::string("WS_MenuUpgade.Upgrade_") + look.name,
                                               .onClick = [&menu, line] { menu.BuyLine(line); }}));
}

}  // namespace

void SetupUpgradeMenuScene() {
    SceneFrame::Parts frame = MenuLooks::BuildFrame();
    Transform& root = *frame.ui.root;

    GameObject& controllerObj = GameObject::Create("MenuUpgrade");
    auto& menu = controllerObj.AddComponent<M>();
    menu._Globals = ServiceTemplates::Globals();
    menu.SceneChanger = frame.sceneChanger;
    // Both ends count, which makes 21 sprites from 0 to 20. Starting at 0 keeps index and number
    // equal, so entry 7 is upgrade_level_7.svg.
    for (int n = 0; n <= 20; ++n) menu.spriteUpgrades.push_back({"upgrade_level_" + std::to_string(n) + ".svg"});
    menu.priceShortColor = MenuLooks::kSoftText;
    // Only the menu's copy becomes translucent; the shared soft colour keeps its own alpha.
    menu.priceShortColor.a = 0.55f;

    Button& back = AddButton(root, {.name = "btnBack",
                                    .sprite = "button_square_secondary.svg",
                                    .pos = {-440, 840},
                                    .size = {130, 130},
                                    .handler = "WS_MenuUpgade.menu_BackMenu",
                                    .onClick = [&menu] { menu.menu_BackMenu(); }});
    // The square button has no text, so its icon is added directly and centred, without IconLabel,
    // which would put it near the left end.
    AddImage(back.transform(),
             {.name = "imgBack", .sprite = "icon_back.svg", .pos = {0, 6}, .size = {76, 76}, .raycastTarget = false});
    MenuLooks::BackOnEscape(back);
    AddText(root, {.name = "txtTitle",
                   .text = "UPGRADES",
                   .pos = {0, 840},
                   .fontSize = MenuLooks::kTitleText,
                   .color = Palette::Ink});
    // Built before the help button, whose handler captures it. It has its own canvas, so it takes
    // no root; the menu keeps its object as pnlHelp.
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
    // At 300 by 120 the icon is 57.6 wide with its centre at -85.2, and the text begins at -56.4.
    MenuLooks::IconLabel(store, "icon_store.svg", "STORE", 46);

    // Rising order from 0 is required, because each row appends to the menu's lists.
    for (std::size_t i = 0; i < kUpgradeLineCount; ++i) BuildRow(root, menu, i, kRowPlaces.At(static_cast<int>(i)));

    // This button is the default one, not the back button as in the records and store menus.
    AddButton(root, {.name = "btnFly",
                     .label = "FLY!",
                     .pos = {0, -870},
                     .size = {600, 140},
                     .fontSize = 72,
                     .handler = "WS_MenuUpgade.menu_StartGame",
                     .onClick = [&menu] { menu.menu_StartGame(); },
                     .isDefault = true});
    // Needs txtTotalCoins, so it stays after the coin panel.
    menu.coinBurst = &AddCoinBurst(root, menu.txtTotalCoins->gameObject());
}

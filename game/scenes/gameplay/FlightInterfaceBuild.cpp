// The flight's screen: the read-outs during the flight and the panel after its end.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flight/GP_FlightOverlay.h"
#include "game/scenes/gameplay/GamePlayParts.h"
#include "game/scenes/kit/SceneFrame.h"
#include "game/scenes/kit/UiBuild.h"

using namespace engine;
using UiBuild::kCentre;
using UiBuild::kTopLeft;

namespace {

// Read-outs on a dark card in the top-left corner, legible over any sky.
void BuildReadouts(Transform& root, GP_FlightOverlay& overlay) {
    GameObject& card = UiBuild::AddPanel(root, {.name = "pnlReadouts",
                                                .sprite = "hud_panel.svg",
                                                .pos = {36, -36},
                                                .size = {460, 330},
                                                .anchor = kTopLeft,
                                                .pivot = kTopLeft,
                                                .raycastTarget = false});
    struct Readout {
        Text* GP_FlightOverlay::*field;
        const char* name;
    };
    const Readout readouts[] = {
        {&GP_FlightOverlay::txtHealth, "txtHealth"},
        {&GP_FlightOverlay::txtFuel, "txtFuel"},
        {&GP_FlightOverlay::txtHeight, "txtHeight"},
        {&GP_FlightOverlay::txtCoins, "txtCoins"},
    };
    const UiBuild::Layout column{{34, -22}, {0, -72}};
    for (int i = 0; i < 4; ++i)
        overlay.*readouts[i].field = &UiBuild::AddText(card.transform(), {.name = readouts[i].name,
                                                                          .pos = column.At(i),
                                                                          .size = {420, 72},
                                                                          .anchor = kTopLeft,
                                                                          .pivot = kTopLeft,
                                                                          .fontSize = 50,
                                                                          .align = TextAlign::Left,
                                                                          .outline = true});
}

// After the end: a panel with the flight's line and the new-flight button (Enter too).
void BuildEndPanel(Transform& root, GP_FlightOverlay& overlay) {
    GameObject& panel = UiBuild::AddPanel(root, {.name = "pnlEndGame", .pos = {0, 80}, .size = {900, 620}});
    overlay.pnlEndGame = &panel;
    UiBuild::AddText(panel.transform(), {.name = "txtEndTitle",
                                         .text = "Flight over",
                                         .pos = {0, -50},
                                         .size = {800, 110},
                                         .anchor = UiBuild::kTop,
                                         .pivot = UiBuild::kTop,
                                         .fontSize = 80,
                                         .outline = true});
    overlay.txtEndGame = &UiBuild::AddText(
        panel.transform(), {.name = "txtEndGame", .pos = {0, 60}, .size = {820, 160}, .fontSize = 50, .outline = true});
    UiBuild::AddButton(panel.transform(), {.name = "btnNewFlight",
                                           .label = "NEW FLIGHT",
                                           .pos = {0, 70},
                                           .size = {560, 170},
                                           .anchor = UiBuild::kBottom,
                                           .pivot = UiBuild::kBottom,
                                           .fontSize = 60,
                                           .labelOutline = true,
                                           .handler = "GP_FlightOverlay.OnClick_NewFlight",
                                           .onClick = [&overlay] { overlay.OnClick_NewFlight(); },
                                           .isDefault = true});
}

}  // namespace

void BuildFlightInterface(GamePlayParts& parts) {
    SceneFrame::Ui ui = SceneFrame::AddCanvas("FlightCanvas");
    auto& overlay = ui.canvas->AddComponent<GP_FlightOverlay>();
    overlay.sceneChanger = parts.sceneChanger;
    BuildReadouts(*ui.root, overlay);
    BuildEndPanel(*ui.root, overlay);
    parts.canvas = ui.canvas;
    parts.safeArea = ui.root;
    parts.flightUi = &overlay;
}

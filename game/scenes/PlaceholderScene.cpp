/*
 * Builds a simple scene from data: a title, a fixed "Coming soon" line and a column of buttons,
 * each fading to the scene its exit names.
 */
#include "game/scenes/PlaceholderScene.h"

#include <string>

#include "engine/ui/Button.h"
#include "game/core/_Mix.h"
#include "game/menus/AS_SceneChanger.h"
#include "game/scenes/kit/SceneFrame.h"
#include "game/scenes/kit/UiBuild.h"

using namespace engine;

void SetupPlaceholderScene(const PlaceholderScene& scene) {
    SceneFrame::Parts frame = SceneFrame::Build({});
    AS_SceneChanger& changer = *frame.sceneChanger;
    Transform& root = *frame.ui.root;
    UiBuild::AddText(root,
                     {.name = "Label", .text = scene.title, .pos = {0, 500}, .fontSize = 96, .color = Palette::Ink});
    UiBuild::AddText(root,
                     {.name = "Label", .text = "Coming soon", .pos = {0, 380}, .fontSize = 56, .color = Palette::Ink});

    // A flight, and a scene's only way out, are the primary buttons.
    const UiBuild::Layout column{{0, 0}, {0, -200}};
    for (int i = 0; i < static_cast<int>(scene.exits.size()); ++i) {
        const int target = scene.exits[static_cast<size_t>(i)].scene;
        // With exits to the flight and to a menu, the flight's button is primary and the other
        // secondary, whatever their order. A single exit is primary wherever it leads; an empty
        // list gives no buttons.
        const bool primary = target == _Mix::scene_GamePlay || scene.exits.size() == 1;
        // The callback copies the target, because the loop variable is gone when the button is
        // pressed.
        UiBuild::AddButton(root, {.name = "Button" + std::to_string(target),
                                  .sprite = primary ? "button_primary.svg" : "button_secondary.svg",
                                  .label = scene.exits[static_cast<size_t>(i)].label,
                                  .pos = column.At(i),
                                  .handler = "Placeholder.Load" + std::to_string(target),
                                  .onClick = [&changer, target] { changer.FadeToScene(target); }});
    }
}

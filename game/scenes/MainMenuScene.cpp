#include "game/scenes/MainMenuScene.h"

#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/_Mix.h"
#include "game/menus/AS_SceneChanger.h"
#include "game/menus/WS_MenuMain.h"
#include "game/scenes/ServiceTemplates.h"
#include "game/scenes/kit/SceneFrame.h"
#include "game/scenes/kit/SharedLooks.h"
#include "game/scenes/kit/UiBuild.h"

using namespace engine;
using WorldBuild::SpriteDef;

namespace {

// The menu's picture, drawn in the world behind the buttons: the rocket standing on its
// ground under the buttons, and a few clouds in the gaps between them. The camera shows 17.8
// units of height, 108 reference units of the canvas each.
constexpr float kCameraHalfHeight = 8.9f;
constexpr float kGroundTopY = -6.2f;
constexpr float kGrassLineY = kGroundTopY - SharedLooks::kGrassBelowTop;
constexpr float kRocketScale = 1.4f;

SpriteDef Cloud(const char* file, Vector2 drawing, Vector3 where, float scale, float alpha) {
    return {.name = "MenuCloud",
            .file = file,
            .size = SharedLooks::CloudSize(drawing, scale),
            .layer = "Clouds",
            .position = where,
            .alpha = alpha};
}

void BuildBackdrop() {
    using namespace SharedLooks;
    const SpriteDef backdrop[] = {
        {.name = "MenuGround",
         .file = kGroundSprite,
         .size = kGroundTileSize,
         .pivot = kGroundPivot,
         .layer = "Background",
         .position = {0, kGroundTopY, 0}},
        // Its nozzle rests on the grass, well below the row of small buttons.
        {.name = "MenuRocket",
         .file = kRocketSprite,
         .size = kRocketSize,
         .layer = "Player",
         .position = {0, kGrassLineY + kRocketSize.y * 0.5f * kRocketScale, 0},
         .scale = kRocketScale},
        Cloud("cloud_white_0.svg", {248, 142}, {-3.4f, 7.7f, 0}, 1.0f, 0.85f),
        Cloud("cloud_white_4.svg", {168, 96}, {3.6f, 3.3f, 0}, 0.9f, 0.75f),
        Cloud("cloud_white_2.svg", {196, 154}, {-3.3f, -3.5f, 0}, 0.9f, 0.8f),
        Cloud("cloud_white_6.svg", {268, 92}, {3.5f, -2.6f, 0}, 0.8f, 0.7f),
    };
    for (const SpriteDef& def : backdrop) WorldBuild::AddSprite(def);
}

// Stand-ins for the menus that come later, so their scenes can be visited.
struct SceneLink {
    int scene;
    const char* label;
};
constexpr SceneLink kSceneLinks[] = {
    {_Mix::scene_MenuUpgrade, "Upgrades"},
    {_Mix::scene_MenuStore, "Store"},
    {_Mix::scene_MenuRecords, "Records"},
};

}  // namespace

void SetupMainMenuScene() {
    SceneFrame::Parts frame =
        SceneFrame::Build({.camera = {.halfHeight = kCameraHalfHeight, .background = Palette::DaySky}});
    BuildBackdrop();
    Transform& root = *frame.ui.root;

    GameObject& controllerObj = GameObject::Create("MenuMain");
    auto& menu = controllerObj.AddComponent<WS_MenuMain>();
    menu._Globals = ServiceTemplates::Globals();
    menu.SceneChanger = frame.sceneChanger;
    AS_SceneChanger& changer = *frame.sceneChanger;

    UiBuild::AddText(root,
                     {.name = "txtTitle", .text = "SKYWARD", .pos = {0, 620}, .fontSize = 150, .color = Palette::Ink});
    UiBuild::AddText(root, {.name = "txtSubtitle",
                            .text = "How high can you fly?",
                            .pos = {0, 480},
                            .fontSize = 56,
                            .color = Palette::Ink});

    UiBuild::AddButton(root, {.name = "btnStart",
                              .label = "START",
                              .pos = {0, 160},
                              .size = {660, 220},
                              .fontSize = 96,
                              .handler = "WS_MenuMain.On_StartGame",
                              .onClick = [&menu] { menu.On_StartGame(); },
                              .isDefault = true});

    const UiBuild::Layout row{{-340, -110}, {340, 0}};
    for (int i = 0; i < static_cast<int>(std::size(kSceneLinks)); ++i) {
        const int scene = kSceneLinks[i].scene;
        UiBuild::AddButton(root, {.name = "btnScene" + std::to_string(scene),
                                  .sprite = "button_secondary.svg",
                                  .label = kSceneLinks[i].label,
                                  .pos = row.At(i),
                                  .size = {310, 110},
                                  .fontSize = 44,
                                  .handler = "Placeholder.Load" + std::to_string(scene),
                                  .onClick = [&changer, scene] { changer.FadeToScene(scene); }});
    }
}

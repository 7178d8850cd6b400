#include "game/scenes/MainMenuScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/AS_SceneChanger.h"
#include "game/menus/WS_MenuMain.h"
#include "game/scenes/ServiceTemplates.h"
#include "game/scenes/UiBuild.h"

using namespace engine;

namespace {

// The menu's picture, drawn in the world behind the buttons: the rocket standing on its
// ground under the buttons, and a few clouds in the gaps between them. The camera shows 17.8
// units of height, 108 reference units of the canvas each.
constexpr float kGroundTopY = -6.2f;
constexpr float kGrassLineY = kGroundTopY - 0.26f;  // the wavy grass edge lies under the tile's top
constexpr float kRocketScale = 1.4f;
constexpr float kRocketHeight = 2.2f;

void AddCloud(const char* sprite, Vector2 drawing, Vector3 where, float scale, float alpha) {
    GameObject& cloud = GameObject::Create("MenuCloud");
    cloud.transform().SetPosition(where);
    auto& c = cloud.AddComponent<SpriteRenderer>();
    c.sprite.file = sprite;
    c.sprite.size = drawing / 100.0f * scale;
    c.color.a = alpha;
    c.sortingLayerName = "Clouds";
}

void BuildBackdrop() {
    GameObject& ground = GameObject::Create("MenuGround");
    ground.transform().SetPosition({0, kGroundTopY, 0});
    auto& g = ground.AddComponent<SpriteRenderer>();
    g.sprite.file = "ground.svg";
    g.sprite.size = {26.417f, 3.3f};
    g.sprite.pivot = {0.5f, 1.0f};
    g.sortingLayerName = "Background";

    // Its nozzle rests on the grass, well below the row of small buttons.
    GameObject& rocket = GameObject::Create("MenuRocket");
    rocket.transform().SetPosition({0, kGrassLineY + kRocketHeight * 0.5f * kRocketScale, 0});
    rocket.transform().SetLocalScale({kRocketScale, kRocketScale, 1});
    auto& r = rocket.AddComponent<SpriteRenderer>();
    r.sprite.file = "rocket.svg";
    r.sprite.size = {1.0f, kRocketHeight};
    r.sortingLayerName = "Player";

    AddCloud("cloud_white_0.svg", {248, 142}, {-3.4f, 7.7f, 0}, 1.0f, 0.85f);
    AddCloud("cloud_white_4.svg", {168, 96}, {3.6f, 3.3f, 0}, 0.9f, 0.75f);
    AddCloud("cloud_white_2.svg", {196, 154}, {-3.3f, -3.5f, 0}, 0.9f, 0.8f);
    AddCloud("cloud_white_6.svg", {268, 92}, {3.5f, -2.6f, 0}, 0.8f, 0.7f);
}

}  // namespace

void SetupMainMenuScene() {
    GameObject& cam = GameObject::Create("Main Camera");
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 8.9f;
    camera.backgroundColor = Color::Hex(0xC5E9E9);
    cam.transform().SetPosition({0, 0, -10});
    BuildBackdrop();

    GameObject& canvasObj = UiBuild::ScreenCanvas("Canvas");
    Transform& root = canvasObj.transform();

    GameObject& controllerObj = GameObject::Create("MenuMain");
    auto& menu = controllerObj.AddComponent<WS_MenuMain>();
    menu._Globals = ServiceTemplates::Globals();
    // Without a fade overlay yet, the changer loads at once.
    menu.SceneChanger = &controllerObj.AddComponent<AS_SceneChanger>();

    const Color dark = Color::Hex(0x2B2D42);
    UiBuild::Label("txtTitle", root, "SKYWARD", {0, 620}, 150, dark);
    UiBuild::Label("txtSubtitle", root, "How high can you fly?", {0, 480}, 56, dark);

    Button& start = UiBuild::SpriteButton("btnStart", root, "button_primary.svg", "START", {0, 160}, {660, 220}, 96);
    start.onClick = {"WS_MenuMain.On_StartGame", [&menu] { menu.On_StartGame(); }};
    start.isDefault = true;

    // Stand-ins for the menus that come later, so their scenes can be visited.
    const char* names[] = {"", "Upgrades", "Store", "Records"};
    for (int target = 1; target <= 3; ++target) {
        Button& b =
            UiBuild::SpriteButton("btnScene" + std::to_string(target), root, "button_secondary.svg", names[target],
                                  {340.0f * static_cast<float>(target - 2), -110}, {310, 110}, 44);
        b.onClick = {"Placeholder.Load" + std::to_string(target), [target] { World::LoadScene(target); }};
    }
}

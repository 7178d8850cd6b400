#include "game/scenes/PlaceholderScene.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/UiBuild.h"

using namespace engine;

namespace {

void AddSceneButton(Transform& parent, int target, const std::string& label, Vector2 pos, bool primary) {
    Button& b =
        UiBuild::SpriteButton("Button" + std::to_string(target), parent,
                              primary ? "button_primary.svg" : "button_secondary.svg", label, pos, {600, 150}, 56);
    b.onClick = {"Placeholder.Load" + std::to_string(target), [target] { World::LoadScene(target); }};
}

}  // namespace

void SetupPlaceholderScene(int index, const std::string& name) {
    GameObject& cam = GameObject::Create("Main Camera");
    auto& camera = cam.AddComponent<Camera>();
    camera.backgroundColor = Color::Hex(index == 4 ? 0x0F2645 : 0xC5E9E9);
    cam.transform().SetPosition({0, 0, -10});

    GameObject& canvasObj = UiBuild::ScreenCanvas("Canvas");
    Color dark = Color::Hex(0x2B2D42);
    const Color ink = index == 4 ? Color::Hex(0xFFFFFF) : dark;
    UiBuild::Label("Label", canvasObj.transform(), name, {0, 500}, 96, ink);
    UiBuild::Label("Label", canvasObj.transform(), "Coming soon", {0, 380}, 56, ink);
    // The ways out of each menu: the upgrade menu leads to a flight and the store, the store back
    // to the upgrades; every stand-in also leads to the main menu.
    struct Exit {
        int target;
        const char* label;
    };
    std::vector<Exit> exits;
    if (index == 1)
        exits = {{4, "Play"}, {2, "Store"}, {0, "Main menu"}};
    else if (index == 2)
        exits = {{1, "Upgrades"}, {0, "Main menu"}};
    else
        exits = {{0, "Main menu"}};
    float y = 0;
    for (const Exit& e : exits) {
        AddSceneButton(canvasObj.transform(), e.target, e.label, {0, y}, e.target == 4 || exits.size() == 1);
        y -= 200;
    }
}

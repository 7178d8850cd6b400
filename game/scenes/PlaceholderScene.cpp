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

using namespace engine;

namespace {

GameObject& AddRect(const std::string& name, Transform& parent, Vector2 pos, Vector2 size) {
    GameObject& o = GameObject::Create(name, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return o;
}

void AddLabel(Transform& parent, const std::string& text, Vector2 pos, float size, Color color) {
    GameObject& o = AddRect("Label", parent, pos, {1000, size * 1.6f});
    auto& t = o.AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.bold = true;
}

void AddSceneButton(Transform& parent, int target, const std::string& label, Vector2 pos, bool primary) {
    GameObject& o = AddRect("Button" + std::to_string(target), parent, pos, {600, 150});
    auto& img = o.AddComponent<Image>();
    img.sprite.file = primary ? "button_primary.svg" : "button_secondary.svg";
    auto& b = o.AddComponent<Button>();
    b.onClick = {"Placeholder.Load" + std::to_string(target), [target] { World::LoadScene(target); }};
    AddLabel(o.transform(), label, {0, 8}, 56, Color::Hex(0xFFFFFF));
}

}  // namespace

void SetupPlaceholderScene(int index, const std::string& name) {
    GameObject& cam = GameObject::Create("Main Camera");
    auto& camera = cam.AddComponent<Camera>();
    camera.backgroundColor = Color::Hex(index == 4 ? 0x0F2645 : 0xC5E9E9);
    cam.transform().SetPosition({0, 0, -10});

    GameObject& canvasObj = GameObject::Create("Canvas");
    canvasObj.AddComponent<Canvas>();
    auto& rt = canvasObj.AddComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    Color dark = Color::Hex(0x2B2D42);
    AddLabel(canvasObj.transform(), name, {0, 500}, 96, index == 4 ? Color::Hex(0xFFFFFF) : dark);
    AddLabel(canvasObj.transform(), "Coming soon", {0, 380}, 56, index == 4 ? Color::Hex(0xFFFFFF) : dark);
    // The ways out of each menu: the upgrade menu leads to a flight and the store, the store back
    // to the upgrades; every stand-in also leads to the main menu.
    struct Exit {
        int target;
        const char* label;
    };
    std::vector<Exit> exits;
    if (index == 1) exits = {{4, "Play"}, {2, "Store"}, {0, "Main menu"}};
    else if (index == 2) exits = {{1, "Upgrades"}, {0, "Main menu"}};
    else exits = {{0, "Main menu"}};
    float y = 0;
    for (const Exit& e : exits) {
        AddSceneButton(canvasObj.transform(), e.target, e.label, {0, y}, e.target == 4 || exits.size() == 1);
        y -= 200;
    }
}

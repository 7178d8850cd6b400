#pragma once
// Small builders for UI hierarchies in tests: canvases, fixed-size elements placed by their
// centre in canvas units, and buttons that count their clicks.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// No objects, no input pending, nothing held by the UI: what each UI test starts and ends with.
inline void ClearUiWorld() {
    engine::World::Reset();
    engine::Input::Reset();
    engine::UiSystem::ResetInput();
}
// A clear world in a window of that size whose frames take their input through the UI, as the
// game's do.
inline void StartUiWorld(int width, int height) {
    ClearUiWorld();
    engine::Screen::SetDrawableSize(width, height, 1.0f);
    engine::World::SetInputHook([] { engine::UiSystem::ProcessInput(); });
}

inline engine::GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    engine::GameObject& o = engine::GameObject::Create(name);
    o.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return o;
}

// An element of the given size whose centre sits at `centre` of its parent's rect (in the
// parent's units, bottom-left origin; the parent being a canvas here).
inline engine::GameObject& MakeElement(const std::string& name, engine::GameObject& parent, engine::Vector2 centre,
                                       engine::Vector2 size) {
    engine::GameObject& o = engine::GameObject::Create(name, &parent.transform());
    auto& rt = o.AddComponent<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.anchoredPosition = centre;
    rt.sizeDelta = size;
    return o;
}

// A button with an Image, counting clicks into `clicks`.
inline engine::Button& MakeButton(const std::string& name, engine::GameObject& parent, engine::Vector2 centre,
                                  engine::Vector2 size, int& clicks) {
    engine::GameObject& o = MakeElement(name, parent, centre, size);
    o.AddComponent<engine::Image>();
    auto& b = o.AddComponent<engine::Button>();
    b.onClick = {"Test.On_" + name, [&clicks] { ++clicks; }};
    return b;
}

// A scrolling list: a viewport of `size` centred at `centre`, catching the pointer, with a
// content of `rows` rows of `rowHeight` laid out from its top. Row i is named "row<i>".
inline engine::ScrollRect& MakeList(const std::string& name, engine::GameObject& parent, engine::Vector2 centre,
                                    engine::Vector2 size, int rows, float rowHeight) {
    engine::GameObject& viewport = MakeElement(name, parent, centre, size);
    viewport.AddComponent<engine::Image>().color = {1, 1, 1, 0};
    auto& list = viewport.AddComponent<engine::ScrollRect>();
    engine::GameObject& content = engine::GameObject::Create(name + ".content", &viewport.transform());
    auto& rt = content.AddComponent<engine::RectTransform>();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, rowHeight * static_cast<float>(rows)};
    list.content = &content;
    for (int i = 0; i < rows; ++i) {
        engine::GameObject& row = engine::GameObject::Create("row" + std::to_string(i), &content.transform());
        auto& r = row.AddComponent<engine::RectTransform>();
        r.anchorMin = {0, 1};
        r.anchorMax = {1, 1};
        r.pivot = {0.5f, 1};
        r.anchoredPosition = {0, -rowHeight * static_cast<float>(i)};
        r.sizeDelta = {0, rowHeight};
    }
    return list;
}

// The row object of a list made above.
inline engine::GameObject& Row(engine::ScrollRect& list, int i) {
    return list.content->transform().children()[static_cast<size_t>(i)]->gameObject();
}

}  // namespace uitest

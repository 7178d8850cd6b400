#pragma once
// Small builders for UI hierarchies in tests: canvases, fixed-size elements placed by their
// centre in canvas units, and buttons that count their clicks.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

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

}  // namespace uitest

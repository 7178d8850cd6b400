#include "engine/ui/UiFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

UiFrame UiFrame::Root() {
    UiFrame f;
    const float height = Canvas::ReferenceHeight();
    f.rect = {0.0f, 0.0f, Canvas::kReferenceWidth, height};
    f.pivot = {Canvas::kReferenceWidth * 0.5f, height * 0.5f};
    return f;
}

UiFrame UiFrame::Child(const GameObject& child) const {
    UiFrame f;
    if (const RectTransform* rt = child.GetComponent<RectTransform>()) {
        Vector2 anchorLo{rect.x + rt->anchorMin.x * rect.width, rect.y + rt->anchorMin.y * rect.height};
        Vector2 anchorHi{rect.x + rt->anchorMax.x * rect.width, rect.y + rt->anchorMax.y * rect.height};
        Vector2 span = anchorHi - anchorLo;
        Vector2 size = span + rt->sizeDelta;
        // anchoredPosition places the pivot relative to the pivot's spot between the anchors.
        Vector2 reference{anchorLo.x + span.x * rt->pivot.x, anchorLo.y + span.y * rt->pivot.y};
        f.pivot = reference + rt->anchoredPosition;
        f.rect = {f.pivot.x - size.x * rt->pivot.x, f.pivot.y - size.y * rt->pivot.y, size.x, size.y};
    } else {
        f.rect = rect;
        f.pivot = pivot;
    }
    Vector3 s = child.transform().localScale();
    f.scale = {scale.x * s.x, scale.y * s.y};
    f.origin = {origin.x + scale.x * f.pivot.x * (1.0f - s.x), origin.y + scale.y * f.pivot.y * (1.0f - s.y)};
    return f;
}

UiRect UiFrame::CanvasRect() const {
    Vector2 a = ToCanvas({rect.x, rect.y});
    Vector2 b = ToCanvas({rect.x + rect.width, rect.y + rect.height});
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// The frame of an object laid out under `top` (the outermost canvas above it, whose frame is the
// root; null when there is none, and then the root object lays out as if it were a canvas).
// Recursion rather than a list of the chain: elements are placed every frame.
UiFrame FrameUnder(const GameObject& obj, const GameObject* top) {
    if (&obj == top) return UiFrame::Root();
    const Transform* parent = obj.transform().parent();
    const UiFrame above = parent ? FrameUnder(parent->gameObject(), top) : UiFrame::Root();
    return above.Child(obj);
}

}  // namespace

UiFrame UiFrame::Of(const GameObject& obj) {
    const GameObject* top = nullptr;  // the outermost canvas is the root frame itself
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) top = &t->gameObject();
    return FrameUnder(obj, top);
}

}  // namespace engine

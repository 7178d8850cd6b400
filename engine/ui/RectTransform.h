#pragma once
// Layout of a UI element inside its parent rectangle (the canvas at the top), in reference units.
// Anchors are fractions of the parent rect; with anchorMin == anchorMax the element has the fixed
// size sizeDelta, otherwise it stretches and sizeDelta is added to the anchored span.
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner, reference units of the canvas
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // The part of this rectangle inside `o`: no width or height where they do not meet.
    UiRect Intersect(const UiRect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

class RectTransform : public Component {
public:
    SKY_COMPONENT(RectTransform)
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    // The object's transform localScale scales the element about its pivot.

    // The element's rectangle in canvas reference units (scale of itself and its parents applied).
    UiRect WorldRect() const;
};

}  // namespace engine

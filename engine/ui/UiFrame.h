#pragma once
// Where a UI element sits: its rectangle in its own layout space and the mapping of that space
// onto the canvas. A transform's localScale scales the element about its pivot, and everything
// below it with it, so the mapping compounds down the hierarchy.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GameObject;

struct UiFrame {
    UiRect rect;           // layout rectangle, in the layout space of the element
    Vector2 pivot;         // the pivot point, same space
    Vector2 origin{0, 0};  // layout space to canvas units: origin + scale * point
    Vector2 scale{1, 1};

    // The full reference rectangle of a canvas.
    static UiFrame Root();
    // The frame of a child object of the element this frame describes. Without a RectTransform
    // the child covers its parent's rectangle.
    UiFrame Child(const GameObject& child) const;
    // The rectangle as drawn, in canvas reference units (a mirrored element still has a
    // positive width and height).
    UiRect CanvasRect() const;
    Vector2 ToCanvas(Vector2 p) const { return {origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }

    // Walks up to the outermost canvas above the object (an object outside any canvas lays out as
    // if its root were a canvas).
    static UiFrame Of(const GameObject& obj);
};

}  // namespace engine

#pragma once
// The UI elements of a frame in draw order: every active canvas by (sortingOrder, creation), and
// inside it its objects depth first in child order. Input hit-tests the same list back to front.
#include <vector>

#include "engine/ui/UiFrame.h"

namespace engine {

class Button;
class Canvas;
class GameObject;

struct UiNode {
    GameObject* object = nullptr;
    UiRect rect;    // canvas reference units, as drawn
    Vector2 scale;  // compound localScale (negative: mirrored)
    // Inside a scrolling list: only the part within `clip` (its viewports' overlap) is drawn and
    // takes the pointer.
    bool clipped = false;
    UiRect clip;
    Canvas* canvas = nullptr;  // the root canvas it belongs to

    // Shrunk to nothing by a scale (a popped-out panel): neither drawn nor clickable.
    bool Collapsed() const { return rect.width <= 0.0f || rect.height <= 0.0f; }
};

class UiTree {
public:
    // Every live button, active or not, in creation order. Canvases and buttons keep their lists
    // from their constructors and destructors, so a frame never scans all components to find them.
    static const std::vector<Button*>& AllButtons() { return buttons_; }
    static void Track(Canvas* canvas) { canvases_.push_back(canvas); }
    static void Track(Button* button) { buttons_.push_back(button); }
    static void Untrack(Canvas* canvas);
    static void Untrack(Button* button);

    // Active, enabled canvases that are not inside another canvas, in draw order, into `out`.
    static void RootCanvases(std::vector<Canvas*>& out);
    static std::vector<UiNode> Collect();
    // The same into `out`, keeping its storage: input, drawing and the frame check collect the
    // tree every frame.
    static void Collect(std::vector<UiNode>& out);

    // The button that takes the pointer at p (canvas units): the topmost element under p that
    // catches rays (an Image with raycastTarget, or a Button's own rect), then the nearest enabled
    // Button on it or above it. Null when nothing or a non-button catches it. The result may be
    // non-interactable: it still swallows the pointer.
    static Button* ButtonAt(const std::vector<UiNode>& nodes, Vector2 p);
    // The topmost node under p that catches rays, or null.
    static const UiNode* NodeAt(const std::vector<UiNode>& nodes, Vector2 p);
    // Whether any of the node shows within its clip (always true outside a scrolling list).
    static bool InView(const UiNode& node);

private:
    static inline std::vector<Canvas*> canvases_;
    static inline std::vector<Button*> buttons_;
};

}  // namespace engine

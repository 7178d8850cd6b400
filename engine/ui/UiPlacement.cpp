#include "engine/ui/UiPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

namespace engine {

namespace {

// The frame the element lays out in: its parent's, or the canvas itself at the top.
UiFrame ParentFrame(const RectTransform& element) {
    const Transform* parent = element.transform().parent();
    return parent ? UiFrame::Of(parent->gameObject()) : UiFrame::Root();
}

}  // namespace

void SetScreenPosition(RectTransform& element, Vector2 screenPoint) {
    const float scale = Canvas::ScaleFactor();
    if (!(scale > 0.0f)) return;
    const UiFrame parent = ParentFrame(element);
    if (parent.scale.x == 0.0f || parent.scale.y == 0.0f) return;
    // The pivot's canvas point is the parent's mapping of the pivot's layout point.
    const Vector2 canvasPoint = screenPoint / scale;
    const Vector2 layoutPoint{(canvasPoint.x - parent.origin.x) / parent.scale.x,
                              (canvasPoint.y - parent.origin.y) / parent.scale.y};
    const UiRect& r = parent.rect;
    const Vector2 anchorLo{r.x + element.anchorMin.x * r.width, r.y + element.anchorMin.y * r.height};
    const Vector2 anchorHi{r.x + element.anchorMax.x * r.width, r.y + element.anchorMax.y * r.height};
    const Vector2 span = anchorHi - anchorLo;
    const Vector2 reference{anchorLo.x + span.x * element.pivot.x, anchorLo.y + span.y * element.pivot.y};
    element.anchoredPosition = layoutPoint - reference;
}

Vector2 ScreenPosition(const RectTransform& element) {
    const UiFrame parent = ParentFrame(element);
    const UiFrame f = parent.Child(element.gameObject());
    return parent.ToCanvas(f.pivot) * Canvas::ScaleFactor();
}

}  // namespace engine

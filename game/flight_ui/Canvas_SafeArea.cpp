#include "game/flight_ui/Canvas_SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

void Canvas_SafeArea::Awake() {
    _rectTransform = gameObject().GetComponent<engine::RectTransform>();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // A panel without its rectangle, or a screen of no size, has nothing to fit.
    if (!_rectTransform || width <= 0.0f || height <= 0.0f) return;
    // The safe area's corners as fractions of the screen, origin bottom-left like the anchors.
    const engine::Rect safe = engine::Screen::safeArea();
    _rectTransform->anchorMin = {safe.x / width, safe.y / height};
    _rectTransform->anchorMax = {(safe.x + safe.width) / width, (safe.y + safe.height) / height};
}

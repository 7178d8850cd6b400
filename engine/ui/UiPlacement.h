#pragma once
// Puts a UI element on a point of the game view, the way a screen-space element's position is
// set: the element's pivot lands on the point. Screen points are game-view pixels with the
// origin at the bottom-left, as the camera's conversions give them.
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

void SetScreenPosition(RectTransform& element, Vector2 screenPoint);
// Where the element's pivot is now, in the same pixels.
Vector2 ScreenPosition(const RectTransform& element);

}  // namespace engine

#pragma once
// Put on a canvas of a scene that is played with the keyboard as well: arrow keys and Tab (or a
// pad's d-pad and stick, which arrive as the arrows) move a visible focus between the buttons of
// the topmost layer, Enter/Space (a pad's A) press the focused one (UiNavigation does the work).
// Scenes without one (the flight, where Left/Right steer) keep their keys to themselves. The
// fields are the look of the focus ring.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class FocusNavigation : public Component {
public:
    SKY_COMPONENT(FocusNavigation)
    Color ringColor{1.0f, 0.718f, 0.012f, 1.0f};       // a warm yellow band
    Color outlineColor{0.169f, 0.176f, 0.259f, 1.0f};  // edged in the outline colour
    float thickness = 10.0f;                           // reference units, the band without its edges
    float outlineWidth = 4.0f;
    float padding = 8.0f;  // gap between the element and the ring
    float radius = 34.0f;  // of the ring's outer corners
};

}  // namespace engine

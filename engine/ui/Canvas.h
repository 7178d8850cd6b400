#pragma once
// A screen-space UI canvas, laid out in reference units 1080 wide and 1920 high on the designed
// 9:16 view (taller on a taller view), and scaled to the game view. Canvases draw after the world, in sortingOrder,
// then creation order.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
public:
    SKY_COMPONENT(Canvas)
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    int sortingOrder = 0;
    Canvas();
    ~Canvas() override;
    // Game-view pixels per reference unit.
    static float ScaleFactor();
    // The canvas's height in reference units: 1920 on a 9:16 view, more on a taller one.
    static float ReferenceHeight();
};

}  // namespace engine

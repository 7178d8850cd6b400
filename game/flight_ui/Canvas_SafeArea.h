#pragma once
// Fits a UI panel into the screen's safe area, the part not covered by notches or cut-outs.
// Done once, when the panel is created; later changes of the safe area are not followed.
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

class Canvas_SafeArea : public engine::Component {
public:
    SKY_COMPONENT(Canvas_SafeArea)

    void Awake() override;

private:
    engine::RectTransform* _rectTransform = nullptr;
};

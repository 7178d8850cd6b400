#pragma once
// The look of one HUD bar: its fill turns to a pulsing warning colour when it runs low, and the
// whole bar shakes briefly when its value drops at once (a hit, for the health bar). It only
// reads the fill's scale, which the display sets; it never changes the value shown. (The fuel
// bar, which burns down steadily, does not shake.)
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class GP_BarGauge : public engine::Component {
public:
    SKY_COMPONENT(GP_BarGauge)

    engine::Image* fill = nullptr;            // its local x scale is the bar's share
    engine::RectTransform* shaken = nullptr;  // the bar as a whole, shaken on every drop; null: never
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color warningColor{1, 0, 0, 1};
    float lowShare = 0.25f;        // at or below this share the bar warns
    float shakeTime = 0.35f;       // seconds of game time
    float shakeAmplitude = 14.0f;  // reference units

    void Start() override;
    void LateUpdate() override;
    void DumpFields(engine::FieldWriter& w) const override;

    bool warning() const { return warning_; }
    bool shaking() const { return shakeLeft_ > 0.0f; }

private:
    float lastShare_ = 0.0f;
    float shakeLeft_ = 0.0f;
    float pulse_ = 0.0f;
    bool warning_ = false;
    engine::Vector2 restPosition_;
};

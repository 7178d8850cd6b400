#pragma once
// The rocket blinks red for a moment whenever the health bar drops, so a hit is seen where the
// player looks, not only on the bar.
#include "engine/core/Component.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

class GP_HitBlink : public engine::Component {
public:
    SKY_COMPONENT(GP_HitBlink)

    engine::Image* healthBar = nullptr;  // its local x scale is the health's share
    engine::SpriteRenderer* body = nullptr;
    float blinkTime = 0.5f;    // seconds of game time
    float blinkPeriod = 0.1f;  // one red and one normal flash

    void Start() override;
    void LateUpdate() override;
    void DumpFields(engine::FieldWriter& w) const override;

    bool blinking() const { return blinkLeft_ > 0.0f; }

private:
    float lastShare_ = 0.0f;
    float blinkLeft_ = 0.0f;
};

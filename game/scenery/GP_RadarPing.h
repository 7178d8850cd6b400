#pragma once
// One blip of the radar: it stays where the sweep met something, fully visible for a while and
// then fading out, and removes itself once its lifetime is up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

class GP_RadarPing : public engine::Component {
public:
    SKY_COMPONENT(GP_RadarPing)

    engine::SpriteRenderer* spriteRenderer = nullptr;  // on the blip's own object
    float disappearTimer = 0.0f;                       // seconds the blip has existed
    float disappearTimerMax = 1.0f;                    // its lifetime in seconds
    engine::Color color{1, 1, 1, 1};

    void Awake() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    void SetColor(engine::Color newColor);
    void SetDisappearTimer(float newDisappearTimerMax);
};

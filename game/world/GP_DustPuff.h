#pragma once
// The puff of dust left where the rocket struck an enemy: it swells, fades and removes itself.
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

class GP_DustPuff : public engine::Component {
public:
    SKY_COMPONENT(GP_DustPuff)

    float lifetime = 0.5f;    // seconds of game time until the puff is gone
    float startScale = 0.6f;  // of the template's own scale
    float endScale = 1.4f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

private:
    engine::SpriteRenderer* sprite = nullptr;
    float age = 0.0f;
    float startAlpha = 1.0f;
};

#pragma once
// Notes where the rocket is at the end of every frame, for the flight's record, and closes the
// record when the scene goes.
#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class GP_FlightTrack : public engine::Component {
public:
    SKY_COMPONENT(GP_FlightTrack)

    engine::Rigidbody2D* rbPlayer = nullptr;
    engine::SpriteRenderer* EngineSprite = nullptr;

    void LateUpdate() override;
    void OnDestroy() override;
};

#pragma once
// While a flight is under way (not paused, not over) the mouse pointer hides once the player
// steers by keys or pad, so it does not sit over the sky; the engine shows it again as soon as
// the mouse moves, and for good when the flight is left.
#include "engine/core/Component.h"

class RocketMovement;

class GP_PointerHider : public engine::Component {
public:
    SKY_COMPONENT(GP_PointerHider)

    RocketMovement* rocket = nullptr;  // its object goes when the flight ends

    void Update() override;
    void OnDisable() override;
    void DumpFields(engine::FieldWriter& w) const override;
};

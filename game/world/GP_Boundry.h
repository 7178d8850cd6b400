#pragma once
// The play field: a large box trigger kept around the view that leans in the direction of
// flight. A spawned object in play that leaves it is placed again ahead of the rocket.
#include "engine/core/Component.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace engine

class GP_Boundry : public engine::Component {
public:
    SKY_COMPONENT(GP_Boundry)

    void Update() override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void DumpFields(engine::FieldWriter& w) const override;

    engine::Rigidbody2D* rbPlayer = nullptr;
    engine::BoxCollider2D* _Collider = nullptr;

private:
    void GoUp();
    void GoDown();
};

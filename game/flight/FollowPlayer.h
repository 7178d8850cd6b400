#pragma once
// The camera's component: keeps the camera at the offset from the rocket it had at the start.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

class FollowPlayer : public engine::Component {
public:
    SKY_COMPONENT(FollowPlayer)

    void Start() override;
    void LateUpdate() override;
    void DumpFields(engine::FieldWriter& w) const override;

private:
    engine::GameObject* player = nullptr;
    engine::Vector3 offset;
};

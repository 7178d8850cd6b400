#pragma once
// Pins an object of the game-play scene to a star tile, so that whatever hangs on it travels
// with the tile when the tile leapfrogs ahead of the rocket.
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class GP_StarsControl : public engine::Component {
public:
    SKY_COMPONENT(GP_StarsControl)

    // The star object whose x and y this object follows; set in the scene.
    engine::Transform* TransStar = nullptr;

    void Start() override;
    void Update() override;

private:
    void FollowStar();
};

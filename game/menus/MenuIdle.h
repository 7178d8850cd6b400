#pragma once
// The picture behind a menu lives while the player looks at it: its clouds drift across the sky
// and come round again from the other side, and the rocket hovers over its pad, bobbing gently
// on its flickering flame. Game time only, so a paused or stopped clock stands it still. The
// picture moves in steps a few times a second: the frames between are the same, so the window
// skips drawing them and the menu stays cheap.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

class MenuIdle : public engine::Component {
public:
    SKY_COMPONENT(MenuIdle)

    struct Drifter {
        engine::Transform* cloud = nullptr;
        float speed = 0.2f;  // world units per second, positive to the right
    };
    std::vector<Drifter> clouds;
    float wrapHalfWidth = 6.0f;  // a cloud past this distance from the middle comes round again

    engine::Transform* rocket = nullptr;
    float bobHeight = 0.08f;             // world units either side of where it was placed
    float bobPeriod = 2.6f;              // seconds
    engine::Transform* flame = nullptr;  // flickers by its scale
    float stepsPerSecond = 8.0f;

    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

private:
    void Pose(float seconds);

    engine::Vector3 rocketHome_{0, 0, 0};
    engine::Vector3 flameScale_{1, 1, 1};
    float clock_ = 0.0f;
    float sinceStep_ = 0.0f;
    int step_ = 0;
};

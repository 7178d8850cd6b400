#pragma once
// The height gauge at the right edge of the screen: one marker for the rocket's height and one
// for the record height, both as a fraction of a top height that grows with the record.
#include "engine/core/Component.h"

namespace engine {
class Camera;
class Rigidbody2D;
class Transform;
}  // namespace engine

class GP_HeightIndicator : public engine::Component {
public:
    SKY_COMPONENT(GP_HeightIndicator)

    engine::Rigidbody2D* rbPlayer = nullptr;
    engine::Transform* imgMaxRecord = nullptr;     // the record-height marker, a UI image
    engine::Transform* imgCurrentHight = nullptr;  // the current-height marker, a UI image
    engine::Camera* mainCam = nullptr;

    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    // Shows the stored record on the gauge; called once per flight when the records are loaded.
    void SetMaxRecord(float maxRecord);

private:
    void PlaceAtRightEdge(engine::Transform* marker, float fraction) const;

    float percentageMax = 0.0f;
    float TopHeight = 960.0f;  // the height shown at the top of the screen
};

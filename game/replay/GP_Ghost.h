#pragma once
// The best flight's ghost: a see-through rocket flying that flight's path in step with this
// flight's clock (its height, sideways place, tilt and flame at the same flight time). It has no
// collider, so it touches nothing. Where the best flight ended it turns into a small marker.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/replay/FlightRecord.h"

namespace engine {
class SpriteRenderer;
}

class GP_Ghost : public engine::Component {
public:
    SKY_COMPONENT(GP_Ghost)

    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::Sprite Rocket;       // the rocket without its flame
    engine::Sprite RocketFlame;  // with it
    engine::Sprite EndMarker;    // where the best flight ended

    // Takes the path of `record`; a ghost with no path shows nothing.
    void Fly(const FlightRecord& record);
    void LateUpdate() override;

    struct Pose {
        bool visible = false;  // the ghost rocket shows (not the end marker)
        bool ended = false;    // the best flight is over at this flight time
        float x = 0.0f, y = 0.0f, rotation = 0.0f;
        float t = 0.0f;  // the ghost's flight time
    };
    const Pose& pose() const { return pose_; }

private:
    enum class Look { None, Rocket, RocketFlame, Marker };
    void Show(Look look);

    std::vector<FlightFrame> frames_;
    std::vector<double> times_;  // the flight time at the end of each frame
    std::size_t cursor_ = 0;
    Look look_ = Look::None;
    Pose pose_;
};

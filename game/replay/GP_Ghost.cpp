#include "game/replay/GP_Ghost.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/replay/FlightSession.h"

namespace {
// Flight times of two flights come from clocks that began at different moments: equal times
// may differ in their last bits.
constexpr double kSameTime = 1e-6;
}  // namespace

void GP_Ghost::Fly(const FlightRecord& record) {
    frames_ = record.frames;
    times_.clear();
    times_.reserve(frames_.size());
    double t = 0.0;
    for (const FlightFrame& f : frames_) {
        t += static_cast<double>(f.step);
        times_.push_back(t);
    }
    cursor_ = 0;
}

void GP_Ghost::LateUpdate() {
    if (frames_.empty()) {
        Show(Look::None);
        pose_ = {};
        return;
    }
    const double now = engine::World::Clock() - FlightSession::StartClock();
    // The flight's clock only goes forward: the frame of the best flight at this time is at or
    // after the last one.
    while (cursor_ + 1 < times_.size() && times_[cursor_ + 1] <= now + kSameTime) ++cursor_;
    const FlightFrame& f = frames_[cursor_];
    const bool ended = !f.rocketActive;
    pose_ = {.visible = !ended,
             .ended = ended,
             .x = f.x,
             .y = f.y,
             .rotation = f.rotation,
             .t = static_cast<float>(times_[cursor_])};
    transform().SetPosition({f.x, f.y, 0.0f});
    transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, ended ? 0.0f : f.rotation));
    Show(ended ? Look::Marker : (f.flame ? Look::RocketFlame : Look::Rocket));
}

void GP_Ghost::Show(Look look) {
    if (look == look_ || !spriteRenderer) return;
    look_ = look;
    switch (look) {
        case Look::None: spriteRenderer->sprite = {}; break;
        case Look::Rocket: spriteRenderer->sprite = Rocket; break;
        case Look::RocketFlame: spriteRenderer->sprite = RocketFlame; break;
        case Look::Marker: spriteRenderer->sprite = EndMarker; break;
    }
}

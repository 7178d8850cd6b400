/*
 * Gathers frame time until a step is due, then poses clouds, rocket and flame together for the
 * whole time gathered. Start has to run first: the bob and the flicker are worked out from the
 * resting position and scale it stores, so they never add up into drift.
 */
#include "game/menus/MenuIdle.h"

#include <cmath>
#include <iterator>

#include "engine/core/FieldWriter.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
// The flame's length from step to step: a restless, uneven flicker.
constexpr float kFlicker[] = {1.0f, 0.84f, 1.06f, 0.92f, 1.02f, 0.88f, 1.04f, 0.95f};
}  // namespace

void MenuIdle::Start() {
    if (rocket) rocketHome_ = rocket->position();
    if (flame) flameScale_ = flame->localScale();
}

void MenuIdle::Update() {
    clock_ += engine::Time::deltaTime;
    sinceStep_ += engine::Time::deltaTime;
    // At 8 steps a second this is 0.125 s; a rate of zero or less gives 0, which poses on every
    // frame.
    const float step = stepsPerSecond > 0.0f ? 1.0f / stepsPerSecond : 0.0f;
    if (sinceStep_ < step) return;
    Pose(sinceStep_);
    sinceStep_ = 0.0f;
}

void MenuIdle::Pose(float seconds) {
    for (const Drifter& d : clouds) {
        if (!d.cloud) continue;
        engine::Vector3 p = d.cloud->position();
        p.x += d.speed * seconds;
        // Round the back of the view: out on one side, in again on the other.
        if (p.x > wrapHalfWidth) p.x -= 2.0f * wrapHalfWidth;
        // The overshoot is kept: with a half width of 6, -6.1 becomes 5.9.
        if (p.x < -wrapHalfWidth) p.x += 2.0f * wrapHalfWidth;
        d.cloud->SetPosition(p);
    }
    if (rocket && bobPeriod > 0.0f) {
        constexpr float kTwoPi = 6.2831853f;
        engine::Vector3 p = rocketHome_;
        p.y += bobHeight * std::sin(clock_ / bobPeriod * kTwoPi);
        rocket->SetPosition(p);
    }
    if (flame) {
        step_ = (step_ + 1) % static_cast<int>(std::size(kFlicker));
        const float k = kFlicker[step_];
        // Width follows the flicker by half: a k of 0.84 gives 0.92 of the resting width.
        flame->SetLocalScale({flameScale_.x * (0.5f + 0.5f * k), flameScale_.y * k, flameScale_.z});
    }
}

void MenuIdle::DumpFields(engine::FieldWriter& w) const {
    w.Field("clock", clock_);
    if (rocket) w.Field("rocketY", rocket->position().y);
}

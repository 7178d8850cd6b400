#include "game/menus/MenuIdle.h"

#include <cmath>

#include "engine/core/FieldWriter.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void MenuIdle::Start() {
    if (rocket) rocketHome_ = rocket->position();
}

void MenuIdle::Update() {
    const float dt = engine::Time::deltaTime;
    clock_ += dt;
    for (const Drifter& d : clouds) {
        if (!d.cloud) continue;
        engine::Vector3 p = d.cloud->position();
        p.x += d.speed * dt;
        // Round the back of the view: out on one side, in again on the other.
        if (p.x > wrapHalfWidth) p.x -= 2.0f * wrapHalfWidth;
        if (p.x < -wrapHalfWidth) p.x += 2.0f * wrapHalfWidth;
        d.cloud->SetPosition(p);
    }
    if (rocket && bobPeriod > 0.0f) {
        constexpr float kTwoPi = 6.2831853f;
        engine::Vector3 p = rocketHome_;
        p.y += bobHeight * std::sin(clock_ / bobPeriod * kTwoPi);
        rocket->SetPosition(p);
    }
}

void MenuIdle::DumpFields(engine::FieldWriter& w) const {
    w.Field("clock", clock_);
    if (rocket) w.Field("rocketY", rocket->position().y);
}

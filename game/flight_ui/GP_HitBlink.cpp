#include "game/flight_ui/GP_HitBlink.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flight/WS_GamePlay.h"

namespace {
constexpr engine::Color kHitTint{1.0f, 0.35f, 0.35f, 1.0f};
constexpr engine::Color kNoTint{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void GP_HitBlink::Start() {
    if (gamePlay) lastHealth_ = gamePlay->Health;
}

void GP_HitBlink::LateUpdate() {
    if (!gamePlay || !body) return;
    // The controller's start fills the tank and the health after this start may have run; a
    // rise is never a hit.
    if (gamePlay->Health < lastHealth_) blinkLeft_ = blinkTime;
    lastHealth_ = gamePlay->Health;
    if (blinkLeft_ <= 0.0f) return;
    const float dt = engine::Time::deltaTime;
    blinkLeft_ = blinkLeft_ > dt ? blinkLeft_ - dt : 0.0f;
    const float elapsed = blinkTime - blinkLeft_;
    const bool red = blinkLeft_ > 0.0f && std::fmod(elapsed, blinkPeriod) < blinkPeriod * 0.5f;
    body->color = red ? kHitTint : kNoTint;
}

void GP_HitBlink::DumpFields(engine::FieldWriter& w) const { w.Field("blinking", blinkLeft_ > 0.0f); }

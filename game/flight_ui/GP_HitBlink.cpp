/*
 * Compares the health bar's x scale with the value from the previous late update; a drop restarts
 * a countdown, and while that runs the body's colour alternates between a red tint and plain
 * white.
 */
#include "game/flight_ui/GP_HitBlink.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace {
constexpr engine::Color kHitTint{1.0f, 0.35f, 0.35f, 1.0f};
constexpr engine::Color kNoTint{1.0f, 1.0f, 1.0f, 1.0f};
float ShareOf(const engine::Image* bar) { return bar ? bar->transform().localScale().x : 0.0f; }
}  // namespace

void GP_HitBlink::Start() { lastShare_ = ShareOf(healthBar); }

void GP_HitBlink::LateUpdate() {
    if (!healthBar || !body) return;
    // Only a hit lowers the health bar; the fill at the start and a repair raise it.
    const float share = ShareOf(healthBar);
    if (share < lastShare_) blinkLeft_ = blinkTime;
    lastShare_ = share;
    if (blinkLeft_ <= 0.0f) return;
    const float dt = engine::Time::deltaTime;
    blinkLeft_ = blinkLeft_ > dt ? blinkLeft_ - dt : 0.0f;
    const float elapsed = blinkTime - blinkLeft_;
    // With the defaults, 0.12 s elapsed leaves 0.02 s of the period, under 0.05, so red; 0.07 s
    // gives normal. Testing blinkLeft_ as well makes the last frame write kNoTint, so the body
    // never stays red.
    const bool red = blinkLeft_ > 0.0f && std::fmod(elapsed, blinkPeriod) < blinkPeriod * 0.5f;
    body->color = red ? kHitTint : kNoTint;
}

void GP_HitBlink::DumpFields(engine::FieldWriter& w) const { w.Field("blinking", blinkLeft_ > 0.0f); }

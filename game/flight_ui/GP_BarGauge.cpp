/*
 * Derives a bar's warning colour and shake from the fill's x scale alone, compared with the scale
 * seen a frame earlier. Start records the first share and the rest position that each shake swings
 * around and returns to.
 */
#include "game/flight_ui/GP_BarGauge.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Palette.h"

namespace {
constexpr float kPulsePerSecond = 3.0f;
constexpr float kShakePerSecond = 9.0f;
constexpr float kTwoPi = 6.2831853f;

float ShareOf(const engine::Image* fill) { return fill ? fill->transform().localScale().x : 0.0f; }
}  // namespace

void GP_BarGauge::Start() {
    // Starting from the current share keeps a bar that begins partly full from shaking as if it
    // had just dropped.
    lastShare_ = ShareOf(fill);
    if (shaken) restPosition_ = shaken->anchoredPosition;
}

void GP_BarGauge::LateUpdate() {
    if (!fill) return;
    const float share = ShareOf(fill);
    const float dt = engine::Time::deltaTime;
    // Only the health bar shakes, and its share never drops but by a hit.
    if (shaken && share < lastShare_) shakeLeft_ = shakeTime;
    lastShare_ = share;

    warning_ = share <= lowShare;
    if (warning_) {
        // The phase wraps within one cycle: a 0.1 s frame advances it by 0.3.
        pulse_ = std::fmod(pulse_ + dt * kPulsePerSecond, 1.0f);
        float glow = 0.5f + 0.5f * std::sin(pulse_ * kTwoPi);
        fill->color = engine::Color::Lerp(warningColor, Palette::White, glow * 0.35f);
    } else {
        pulse_ = 0.0f;
        fill->color = normalColor;
    }

    if (!shaken) return;
    if (shakeLeft_ > 0.0f) {
        shakeLeft_ = shakeLeft_ > dt ? shakeLeft_ - dt : 0.0f;
        // The swing shrinks linearly to zero, so the bar settles without a jump. With 0.07 s left
        // of 0.35 s, it is at a fifth of its amplitude.
        float fade = shakeLeft_ / shakeTime;
        float phase = (shakeTime - shakeLeft_) * kShakePerSecond * kTwoPi;
        shaken->anchoredPosition = {restPosition_.x + shakeAmplitude * fade * std::sin(phase), restPosition_.y};
    } else {
        shaken->anchoredPosition = restPosition_;
    }
}

void GP_BarGauge::DumpFields(engine::FieldWriter& w) const {
    w.Field("warning", warning_);
    w.Field("shaking", shakeLeft_ > 0.0f);
}

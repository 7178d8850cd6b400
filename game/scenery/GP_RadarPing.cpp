#include "game/scenery/GP_RadarPing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

void GP_RadarPing::Awake() {
    spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    disappearTimer = 0.0f;
    disappearTimerMax = 1.0f;
    color = {1, 1, 1, 1};
}

void GP_RadarPing::Update() {
    disappearTimer += engine::Time::deltaTime;
    // From disappearTimerMax down to 0 over the lifetime: a blip of two seconds starts at alpha
    // 2, so it shows fully for the first second and fades during the second.
    const float alpha = engine::Mathf::Lerp(disappearTimerMax, 0.0f, disappearTimer / disappearTimerMax);
    color.a = alpha;
    if (spriteRenderer) spriteRenderer->color = {color.r, color.g, color.b, alpha};
    if (disappearTimer >= disappearTimerMax) engine::World::Destroy(gameObject());
}

void GP_RadarPing::SetColor(engine::Color newColor) {
    color = newColor;
    // Tinted at once, so the blip is never drawn white in the frame it was made.
    if (spriteRenderer) spriteRenderer->color = {color.r, color.g, color.b, spriteRenderer->color.a};
}

void GP_RadarPing::SetDisappearTimer(float newDisappearTimerMax) {
    disappearTimer = 0.0f;
    disappearTimerMax = newDisappearTimerMax;
}

void GP_RadarPing::DumpFields(engine::FieldWriter& w) const {
    w.Field("disappearTimer", disappearTimer);
    w.Field("disappearTimerMax", disappearTimerMax);
    w.Field("color", color);
}

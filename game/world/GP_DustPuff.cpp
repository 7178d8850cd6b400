/*
 * Start books the removal once with the engine, while Update works out scale and alpha from its
 * own age counter.
 */
#include "game/world/GP_DustPuff.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

void GP_DustPuff::Awake() {
    sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (sprite) startAlpha = sprite->color.a;
    transform().SetLocalScale({startScale, startScale, 1.0f});
}

void GP_DustPuff::Start() { engine::World::Destroy(gameObject(), lifetime); }

void GP_DustPuff::Update() {
    age += engine::Time::deltaTime;
    // Progress stops at 1, and a lifetime of zero or less counts as finished, which avoids the
    // division; at age 0.25 of 0.5, t is 0.5, the scale 1.0 and alpha 75% of its start.
    const float t = lifetime > 0.0f ? (age < lifetime ? age / lifetime : 1.0f) : 1.0f;
    const float s = startScale + (endScale - startScale) * t;
    transform().SetLocalScale({s, s, 1.0f});
    // Fades fastest at the end, so the puff reads as a burst rather than a lingering smudge.
    if (sprite) sprite->color.a = startAlpha * (1.0f - t * t);
}

void GP_DustPuff::DumpFields(engine::FieldWriter& w) const {
    w.Field("lifetime", lifetime);
    w.Field("age", age);
}

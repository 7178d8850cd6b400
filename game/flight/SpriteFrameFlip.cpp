/*
 * Picks the frame from the total elapsed time rather than stepping one by one, so a long game
 * frame skips pictures instead of slowing the animation.
 */
#include "game/flight/SpriteFrameFlip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

void SpriteFrameFlip::Awake() {
    renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    // Shows the first picture before any Update; shown starts at -1, so frame 0 counts as a
    // change.
    Show(0);
}

void SpriteFrameFlip::Update() {
    if (finished) return;
    elapsed += engine::Time::deltaTime;
    // With 0.1 s frames, 0.25 s elapsed gives index 2. A duration of zero or less finishes at
    // once.
    int frame = frameDuration > 0.0f ? static_cast<int>(elapsed / frameDuration) : static_cast<int>(frames.size());
    if (frame >= static_cast<int>(frames.size())) {
        finished = true;
        if (destroyWhenDone) engine::World::Destroy(gameObject());
        return;
    }
    Show(frame);
}

void SpriteFrameFlip::Show(int frame) {
    if (frame == shown || frame < 0 || frame >= static_cast<int>(frames.size())) return;
    shown = frame;
    if (renderer) renderer->sprite.file = frames[static_cast<size_t>(frame)];
}

void SpriteFrameFlip::DumpFields(engine::FieldWriter& w) const {
    w.Field("frameDuration", frameDuration);
    w.Field("elapsed", elapsed);
    w.Field("shown", shown);
    w.Field("finished", finished);
    w.Field("destroyWhenDone", destroyWhenDone);
}

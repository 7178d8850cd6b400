#include "game/flight/FollowPlayer.h"

#include "engine/core/GameObject.h"
#include "game/core/Tags.h"

void FollowPlayer::Start() {
    player = engine::GameObject::FindWithTag(Tags::Player);
    if (player) offset = transform().position() - player->transform().position();
}

void FollowPlayer::LateUpdate() {
    // A destroyed rocket keeps its last place, so the camera stops where the flight ended.
    if (!player || player->isDestroyed()) return;
    transform().SetPosition(player->transform().position() + offset);
}

void FollowPlayer::DumpFields(engine::FieldWriter& w) const {
    w.Field("offsetX", offset.x);
    w.Field("offsetY", offset.y);
    w.Field("offsetZ", offset.z);
}

#include "game/flight/FollowPlayer.h"

#include <vector>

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
    w.Field("offset", std::vector<float>{offset.x, offset.y, offset.z});
}

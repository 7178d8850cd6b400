#include "game/scenery/GP_StarsControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void GP_StarsControl::Start() { FollowStar(); }

void GP_StarsControl::Update() { FollowStar(); }

void GP_StarsControl::FollowStar() {
    if (!TransStar) return;
    const engine::Vector3 star = TransStar->position();
    // Depth is always 0: the follower stays in the drawing plane whatever the tile's z.
    transform().SetPosition({star.x, star.y, 0.0f});
}

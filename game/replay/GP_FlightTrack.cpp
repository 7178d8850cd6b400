/*
 * Samples the rocket's body in each LateUpdate and hands the pose to FlightSession, which adds the
 * step and steering it noted earlier in the frame.
 */
#include "game/replay/GP_FlightTrack.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/replay/FlightSession.h"

void GP_FlightTrack::LateUpdate() {
    if (!rbPlayer) return;
    const bool active = rbPlayer->gameObject().activeInHierarchy();
    const engine::Vector2 p = rbPlayer->position();
    // The flame counts only while the rocket is active and its sprite is not fully transparent.
    FlightSession::EndOfFrame({.flame = active && EngineSprite && EngineSprite->color.a > 0.0f,
                               .rocketActive = active,
                               .x = p.x,
                               .y = p.y,
                               .rotation = rbPlayer->rotation()});
}

void GP_FlightTrack::OnDestroy() { FlightSession::EndScene(); }

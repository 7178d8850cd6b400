#include "game/world/GP_Boundry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/world/GP_SpawnedObjects.h"
#include "game/world/RocketHeading.h"

namespace {
constexpr float kHighestOffset = 15.0f;
constexpr float kLowestOffset = -4.0f;
constexpr float kLeanSpeed = 10.0f;  // units per second of game time
}  // namespace

void GP_Boundry::Update() {
    const float r = rbPlayer ? rbPlayer->rotation() : 0.0f;
    if (RocketPointsUpward(r))
        GoUp();
    else
        GoDown();
}

void GP_Boundry::GoUp() {
    if (_Collider && _Collider->offset.y < kHighestOffset) _Collider->offset.y += kLeanSpeed * engine::Time::deltaTime;
}

void GP_Boundry::GoDown() {
    if (_Collider && _Collider->offset.y > kLowestOffset) _Collider->offset.y -= kLeanSpeed * engine::Time::deltaTime;
}

void GP_Boundry::OnTriggerExit2D(engine::Collider2D& other) {
    engine::GameObject* leaving = &other.gameObject();
    auto* spawned = leaving->GetComponent<GP_SpawnedObjects>();
    if (!spawned && other.attachedRigidbody())
        spawned = other.attachedRigidbody()->gameObject().GetComponent<GP_SpawnedObjects>();
    // Objects out of play fly on; the rocket, effects and floating numbers are not ours to place.
    if (spawned && spawned->Check_IsActive()) spawned->RandomizePosition();
}

void GP_Boundry::DumpFields(engine::FieldWriter& w) const {
    // The lean lives on the trigger; shown here so a flight's dump tells where the box stands.
    if (_Collider) w.Field("colliderOffsetY", _Collider->offset.y);
}

#include "game/scenery/GP_Radar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Tags.h"
#include "game/scenery/GP_RadarPing.h"

namespace {
constexpr const char* kSweepName = "Sweep";
constexpr float kFullTurn = 360.0f;
}  // namespace

void GP_Radar::Awake() {
    sweepTransform = nullptr;
    for (engine::Transform* child : transform().children())
        if (child->gameObject().name() == kSweepName) {
            sweepTransform = child;
            break;
        }
    rotationSpeed = 180.0f;
    radarDistance = 20.0f;
    colliderList.clear();
}

engine::Vector3 GP_Radar::GetVectorFromAngle(float angle) {
    const float a = angle * 0.017453292f;
    return {std::cos(a), std::sin(a), 0.0f};
}

engine::Color GP_Radar::BlipColor(const std::string& tag) {
    if (tag == Tags::Coin) return {1, 1, 0, 1};
    if (tag == Tags::Fuel) return {0, 0, 1, 1};
    if (tag == Tags::Health) return {1, 0, 0, 1};
    return {1, 1, 1, 1};
}

void GP_Radar::Update() {
    if (!sweepTransform) return;
    const engine::Vector3 before = sweepTransform->eulerAngles();
    const float prev = before.z;
    // Clockwise, on the scaled clock: a paused game holds the sweep.
    sweepTransform->SetEulerAngles({before.x, before.y, before.z - rotationSpeed * engine::Time::deltaTime});
    const float cur = sweepTransform->eulerAngles().z;
    // Passing angle 0 wraps the angle to just below 360: a new revolution, everything may blip again.
    if (std::fmod(cur, kFullTurn) >= 180.0f && std::fmod(prev, kFullTurn) < 180.0f) colliderList.clear();
    ForgetCollidersThatWent();

    const engine::Vector3 origin = transform().position();
    const engine::Vector3 direction = GetVectorFromAngle(cur);
    engine::Physics2D::RaycastAll(origin.XY(), direction.XY(), radarDistance, radarLayerMask, hits_);
    for (const engine::RaycastHit2D& hit : hits_) {
        if (!hit.collider || AlreadyBlipped(*hit.collider)) continue;
        const std::string& tag = hit.collider->gameObject().tag();
        colliderList.push_back({hit.collider, hit.collider->lifecycle().serial});
        if (!pfRadarPing) continue;
        // The blip stays where the ray touched; it does not ride on what it marks.
        engine::GameObject& blip =
            engine::World::Instantiate(pfRadarPing, {hit.point.x, hit.point.y, 0.0f}, engine::Quaternion::Identity());
        GP_RadarPing* ping = blip.GetComponent<GP_RadarPing>();
        if (!ping) continue;
        if (tag == Tags::Coin || tag == Tags::Fuel || tag == Tags::Health) ping->SetColor(BlipColor(tag));
        ping->SetDisappearTimer(kFullTurn / rotationSpeed);
    }
}

// A collider destroyed or switched off since it was blipped is dropped, so nothing of it is ever
// read again; one switched on again later in the revolution may blip anew.
void GP_Radar::ForgetCollidersThatWent() {
    std::erase_if(colliderList, [](const Blipped& b) {
        engine::Component* live = engine::World::FindLive(b.serial);
        return live != b.collider || !b.collider->inPhysics();
    });
}

bool GP_Radar::AlreadyBlipped(const engine::Collider2D& collider) const {
    return std::any_of(colliderList.begin(), colliderList.end(),
                       [&collider](const Blipped& b) { return b.collider == &collider; });
}

void GP_Radar::DumpFields(engine::FieldWriter& w) const {
    w.Field("radarLayerMask", radarLayerMask);
    w.Field("rotationSpeed", rotationSpeed);
    w.Field("radarDistance", radarDistance);
    w.Field("colliderList", static_cast<int>(colliderList.size()));
    w.Field("sweepAngle", sweepTransform ? sweepTransform->eulerAngles().z : 0.0f);
}

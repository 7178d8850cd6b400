#pragma once
// The radar: a sweep line turning clockwise at rotationSpeed degrees a second casts a ray of
// radarDistance units from the radar's place, and every collider the ray meets gets one blip per
// revolution where the ray touched it: yellow for coins, blue for fuel, red for repairs, white for
// anything else on the radar's layers. Blips are short-lived objects of their own; the radar
// keeps no hold on them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/physics/Physics2D.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

class GP_Radar : public engine::Component {
public:
    SKY_COMPONENT(GP_Radar)

    // A collider already blipped in this revolution. The serial tells a live collider from one
    // that went and whose memory now holds another.
    struct Blipped {
        engine::Collider2D* collider = nullptr;
        unsigned long long serial = 0;
    };

    engine::ObjectTemplate pfRadarPing;  // one blip: a GP_RadarPing and a sprite
    int radarLayerMask = 0;              // the physics layers the ray can meet
    engine::Transform* sweepTransform = nullptr;
    float rotationSpeed = 0.0f;  // degrees per second
    float radarDistance = 0.0f;  // world units
    std::vector<Blipped> colliderList;

    void Awake() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    // The blip colours by the tag of what the ray met; white for everything else.
    static engine::Color BlipColor(const std::string& tag);

private:
    static engine::Vector3 GetVectorFromAngle(float angle);
    void ForgetCollidersThatWent();
    bool AlreadyBlipped(const engine::Collider2D& collider) const;

    std::vector<engine::RaycastHit2D> hits_;  // kept from frame to frame
};

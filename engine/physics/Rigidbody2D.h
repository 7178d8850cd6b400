#pragma once
// A 2D physics body on the object's world position. Rotation is in degrees, counter-clockwise
// and not wrapped; angular velocity in degrees per second.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    SKY_COMPONENT(Rigidbody2D)

    BodyType bodyType = BodyType::Dynamic;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // Drawn between the last two physics poses, so 50 Hz steps look smooth on any display.
    bool interpolate = false;

    Vector2 position() const;
    void SetPosition(Vector2 p);
    float rotation() const;
    void SetRotation(float degrees);
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const;
    void SetGravityScale(float s);

    // Pose to draw this frame: between the previous and the current step when interpolating.
    Vector2 RenderPosition() const;
    float RenderRotation() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- internals for Physics2D ---
    b2Body* body() const { return body_; }
    void EnsureBody();
    void PullFromTransformIfMoved();
    void PushToTransform();
    void RememberPreviousPose();

private:
    b2Body* body_ = nullptr;
    float gravityScale_ = 1.0f;
    Vector2 prevPosition_;
    float prevRotation_ = 0.0f;
    Vector3 syncedPosition_;
    Quaternion syncedRotation_;
    Vector3 syncedEuler_;
    // What the last push from the body left on the transform.
    bool pushed_ = false;
    float pushedAngle_ = 0.0f;
    Quaternion pushedLocalRotation_;
    Quaternion pushedParentRotation_;
};

}  // namespace engine

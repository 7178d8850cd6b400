/*
 * Keeps a Box2D body and its object's transform at one pose. PullFromTransformIfMoved carries
 * outside moves of the transform into the body, and PushToTransform carries the body's pose back.
 * Both record the pose they leave in the synced fields, which is how a pull tells an outside move
 * from an earlier push. The prev fields hold the older end of the blend that RenderPosition and
 * RenderRotation return.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {
b2BodyType ToBox2D(BodyType t) {
    switch (t) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        default: return b2_dynamicBody;
    }
}
// The result lies in [-180, 180): 270 gives -90, 180 gives -180, and -190 leaves -10 after fmod,
// which becomes 350 and then 170.
float Wrap180(float deg) {
    float r = std::fmod(deg + 180.0f, 360.0f);
    if (r < 0.0f) r += 360.0f;
    return r - 180.0f;
}
bool IsMirrored(const Transform& t) {
    float y = t.eulerAngles().y;
    return y > 90.0f && y < 270.0f;
}
}  // namespace

void Rigidbody2D::EnsureBody() {
    if (body_) return;
    b2BodyDef def;
    def.type = ToBox2D(bodyType);
    Vector3 p = transform().position();
    def.position.Set(p.x, p.y);
    def.angle = Wrap180(transform().eulerAngles().z) * kDeg2Rad;
    def.gravityScale = gravityScale_;
    def.linearDamping = drag;
    def.angularDamping = angularDrag;
    def.allowSleep = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = Physics2D::World().CreateBody(&def);
    b2MassData md;
    // A mass of zero or less counts as 1, and the inertia is a tenth of the mass, so mass 2 gives
    // 0.2.
    md.mass = mass > 0.0f ? mass : 1.0f;
    md.center.SetZero();
    md.I = md.mass * 0.1f;
    body_->SetMassData(&md);
    prevPosition_ = {p.x, p.y};
    prevRotation_ = body_->GetAngle() * kRad2Deg;
    Physics2D::AddBody(this);
}

void Rigidbody2D::Awake() { EnsureBody(); }

void Rigidbody2D::OnEnable() {
    EnsureBody();
    // Pulled before enabling, so a body whose object moved while disabled re-enters the world at
    // the new place.
    PullFromTransformIfMoved();
    body_->SetEnabled(true);
}

void Rigidbody2D::OnDisable() {
    if (!body_) return;
    // Take the colliders out first so their pairs end through our own exit path.
    for (Collider2D* c : gameObject().GetComponents<Collider2D>())
        if (c->inPhysics()) Physics2D::RemoveCollider(c);
    body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    if (!body_) return;
    for (Collider2D* c : gameObject().GetComponents<Collider2D>())
        if (c->inPhysics()) Physics2D::RemoveCollider(c);
    Physics2D::RemoveBody(this);
    Physics2D::World().DestroyBody(body_);
    body_ = nullptr;
}

Vector2 Rigidbody2D::position() const {
    if (!body_) return transform().position().XY();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 p) {
    EnsureBody();
    body_->SetTransform(b2Vec2(p.x, p.y), body_->GetAngle());
    // A jump, not a motion: with the old value left here, an interpolated body would be drawn
    // gliding to p.
    prevPosition_ = p;
    PushToTransform();
}

float Rigidbody2D::rotation() const {
    if (!body_) return Wrap180(transform().eulerAngles().z);
    return body_->GetAngle() * kRad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
    EnsureBody();
    body_->SetTransform(body_->GetPosition(), degrees * kDeg2Rad);
    prevRotation_ = degrees;
    PushToTransform();
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return {};
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    EnsureBody();
    body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRad2Deg : 0.0f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    EnsureBody();
    body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

float Rigidbody2D::gravityScale() const { return gravityScale_; }

void Rigidbody2D::SetGravityScale(float s) {
    gravityScale_ = s;
    if (body_) body_->SetGravityScale(s);
}

// Has to run before a step moves the body; afterwards both ends of the blend would be the new
// pose.
void Rigidbody2D::RememberPreviousPose() {
    prevPosition_ = position();
    prevRotation_ = rotation();
}

Vector2 Rigidbody2D::RenderPosition() const {
    Vector2 cur = position();
    if (!interpolate) return cur;
    float a = World::InterpolationAlpha();
    return prevPosition_ + (cur - prevPosition_) * a;
}

float Rigidbody2D::RenderRotation() const {
    float cur = rotation();
    if (!interpolate) return cur;
    float a = World::InterpolationAlpha();
    // The angles are unwrapped, so 350 to 370 at half way gives 360; with 370 wrapped to 10 it
    // would swing back through 180.
    return prevRotation_ + (cur - prevRotation_) * a;
}

void Rigidbody2D::PullFromTransformIfMoved() {
    if (!body_) return;
    Vector3 p = transform().position();
    Quaternion q = transform().rotation();
    // The same rotation as at the last sync has the same Euler angles: no conversion needed.
    if (p == syncedPosition_ && q == syncedRotation_) return;
    Vector3 e = q.EulerAngles();
    // Stored even if the Euler angles prove unchanged, so the cheaper test above can succeed next
    // time.
    syncedRotation_ = q;
    if (p == syncedPosition_ && e == syncedEuler_) return;
    // With the body at 725 and the transform at 10, the shortest turn is 5, so the target is 730
    // and the full turns survive.
    float current = body_->GetAngle() * kRad2Deg;
    // Keep the body's unwrapped angle: move by the shortest turn to the transform's angle.
    float target = current + Wrap180(e.z - current);
    if (std::fabs(Wrap180(e.z - current)) < 1e-4f) target = current;
    body_->SetTransform(b2Vec2(p.x, p.y), target * kDeg2Rad);
    prevPosition_ = {p.x, p.y};
    prevRotation_ = target;
    syncedPosition_ = p;
    syncedEuler_ = e;
}

void Rigidbody2D::PushToTransform() {
    if (!body_) return;
    Transform& t = transform();
    b2Vec2 p = body_->GetPosition();
    Vector3 old = t.position();
    t.SetPosition({p.x, p.y, old.z});
    // Read back rather than copied from p, so the next pull compares against what the transform
    // itself reports.
    syncedPosition_ = t.position();
    // Most bodies do not turn: while the body's angle and the rotation this left behind are
    // unchanged, setting it again would compute exactly the same values, so the conversions
    // between angles and rotations are skipped.
    const float angle = body_->GetAngle();
    const Quaternion parentRotation = t.parent() ? t.parent()->rotation() : Quaternion::Identity();
    // The parent counts too: under a parent that has turned, the same local rotation is a
    // different world rotation.
    if (pushed_ && angle == pushedAngle_ && t.localRotation() == pushedLocalRotation_ &&
        parentRotation == pushedParentRotation_) {
        syncedRotation_ = t.rotation();
        return;
    }
    // Tilt about x is dropped and y snaps to 0 or 180, so a mirrored object stays mirrored.
    t.SetRotation(Quaternion::Euler(0.0f, IsMirrored(t) ? 180.0f : 0.0f, angle * kRad2Deg));
    syncedRotation_ = t.rotation();
    syncedEuler_ = syncedRotation_.EulerAngles();
    pushed_ = true;
    pushedAngle_ = angle;
    pushedLocalRotation_ = t.localRotation();
    pushedParentRotation_ = parentRotation;
}

}  // namespace engine

/*
 * Turns enabled colliders into Box2D sensor fixtures and keeps those in line with their objects.
 * Enabling only lists a collider with Physics2D; the fixture appears at the next sync, when
 * EnsureFixture picks a body, ShapePlacement works out the shape in that body's frame and the
 * subclass's BuildShape creates it. Later changes of scale or offset go through Reshape, which
 * edits the fixture in place. A null fixture_ means the collider is out of physics, and a later
 * sync tries again while it stays enabled.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Collider2D::OnEnable() { Physics2D::AddCollider(this); }

void Collider2D::OnDisable() {
    // RemoveCollider sends the exit callbacks at once. The collider stays listed, so enabling it
    // again needs only a new fixture.
    if (fixture_) Physics2D::RemoveCollider(this);
}

void Collider2D::OnDestroy() {
    // Must come before the static body goes: destroying a body frees its fixtures too, which would
    // leave fixture_ dangling.
    Physics2D::ForgetCollider(this);
    DestroyFixture();
    // The static body of a collider without a rigidbody is its own and goes with it; the
    // destroyed mark comes only after OnDestroy, so DestroyFixture keeps it above.
    if (ownStaticBody_) {
        Physics2D::World().DestroyBody(ownStaticBody_);
        ownStaticBody_ = nullptr;
    }
}

bool Collider2D::ScaleChanged() const { return !(transform().lossyScale() == builtScale_); }

bool Collider2D::ShapeChanged() const { return ScaleChanged() || !(offset == builtOffset_); }

void Collider2D::ShapePlacement(Vector2& center, float& angleRad, Vector2& scale, b2Body& body) {
    // The shape is placed against the body's pose, so the body first takes up its object's pose:
    // an object moved since the last step (made and placed, or teleported and rescaled, in one
    // frame) would otherwise carry its shape off by the move.
    if (attached_) {
        attached_->PullFromTransformIfMoved();
    } else {
        Vector3 p = transform().position();
        body.SetTransform(b2Vec2(p.x, p.y), transform().eulerAngles().z * kDeg2Rad);
    }
    Vector3 worldCenter = transform().TransformPoint({offset.x, offset.y, 0.0f});
    // With the body at (10, 0) turned 90 degrees, a world centre of (10, 2) becomes (2, 0) here.
    b2Vec2 local = body.GetLocalPoint(b2Vec2(worldCenter.x, worldCenter.y));
    center = {local.x, local.y};
    angleRad = transform().eulerAngles().z * kDeg2Rad - body.GetAngle();
    builtScale_ = transform().lossyScale();
    builtOffset_ = offset;
    // The sign of a mirrored scale matters only to the centre, which TransformPoint has already
    // placed; sizes use the magnitude.
    scale = {std::fabs(builtScale_.x), std::fabs(builtScale_.y)};
}

bool Collider2D::Reshape() {
    if (!fixture_) return false;
    b2Body& body = *fixture_->GetBody();
    Vector2 center, scale;
    float angle = 0.0f;
    ShapePlacement(center, angle, scale, body);
    // The built scale and offset are already updated here, so after a false ShapeChanged no longer
    // reports the difference and the caller has to rebuild.
    if (!ReshapeFixture(center, angle, scale, *fixture_)) return false;
    // Re-registers the fixture's bounds in the broad phase; contacts are re-tested next step.
    body.SetTransform(body.GetPosition(), body.GetAngle());
    return true;
}

void Collider2D::EnsureFixture() {
    if (fixture_) return;
    // Looked up only when a fixture is built, so a reparented collider keeps its old body until
    // then.
    attached_ = gameObject().GetComponentInParent<Rigidbody2D>();
    if (attached_ && !attached_->isActiveAndEnabled()) return;
    b2Body* body = nullptr;
    if (attached_) {
        attached_->EnsureBody();
        body = attached_->body();
    } else {
        if (!ownStaticBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            Vector3 p = transform().position();
            def.position.Set(p.x, p.y);
            def.angle = transform().eulerAngles().z * kDeg2Rad;
            ownStaticBody_ = Physics2D::World().CreateBody(&def);
        }
        body = ownStaticBody_;
    }
    Vector2 center, scale;
    float angle = 0.0f;
    ShapePlacement(center, angle, scale, *body);
    BuildShape(center, angle, scale, *body, fixture_);
    if (fixture_) {
        b2Filter filter;
        // Box2D has 16 category bits, so layers 16 apart share one: layer 18 gives 18 & 15 = 2,
        // bit value 4. The mask accepts every category; RaycastAll filters on these bits.
        filter.categoryBits = static_cast<uint16>(1u << (gameObject().layer() & 15));
        filter.maskBits = 0xFFFF;
        fixture_->SetFilterData(filter);
    }
}

void Collider2D::DestroyFixture() {
    if (fixture_) {
        fixture_->GetBody()->DestroyFixture(fixture_);
        fixture_ = nullptr;
    }
    if (ownStaticBody_ && lifecycle().destroyed) {
        Physics2D::World().DestroyBody(ownStaticBody_);
        ownStaticBody_ = nullptr;
    }
}

static b2FixtureDef SensorDef(const b2Shape& shape, Collider2D* self) {
    b2FixtureDef def;
    // CreateFixture clones the shape, so a local one will do as long as it outlives that call.
    def.shape = &shape;
    def.isSensor = true;
    def.density = 0.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(self);
    return def;
}

void BoxCollider2D::SetSize(Vector2 s) {
    size = s;
    // Overlaps end with an exit now, and those that still hold enter again after the rebuild.
    // ShapeChanged does not compare size, so a direct write to it goes unnoticed.
    if (inPhysics()) Physics2D::RemoveCollider(this);  // rebuilt before the next step
}

void BoxCollider2D::BuildShape(Vector2 center, float angleRad, Vector2 scale, b2Body& body, b2Fixture*& out) {
    float hx = std::fabs(size.x * scale.x) * 0.5f;
    float hy = std::fabs(size.y * scale.y) * 0.5f;
    // Too thin for a polygon: `out` stays null and the collider has no fixture. Size (2, 1) at
    // scale (3, 1) gives half extents 3 and 0.5.
    if (hx < 0.001f || hy < 0.001f) return;
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy, b2Vec2(center.x, center.y), angleRad);
    b2FixtureDef def = SensorDef(shape, this);
    out = body.CreateFixture(&def);
}

bool BoxCollider2D::ReshapeFixture(Vector2 center, float angleRad, Vector2 scale, b2Fixture& f) {
    float hx = std::fabs(size.x * scale.x) * 0.5f;
    float hy = std::fabs(size.y * scale.y) * 0.5f;
    if (hx < 0.001f || hy < 0.001f || f.GetType() != b2Shape::e_polygon) return false;
    static_cast<b2PolygonShape*>(f.GetShape())->SetAsBox(hx, hy, b2Vec2(center.x, center.y), angleRad);
    return true;
}

bool CircleCollider2D::ReshapeFixture(Vector2 center, float, Vector2 scale, b2Fixture& f) {
    // A circle stays round under uneven scale by taking the larger axis: radius 0.5 at scale (2,
    // 3) gives 1.5.
    float r = std::fabs(radius) * (scale.x > scale.y ? scale.x : scale.y);
    if (r < 0.001f || f.GetType() != b2Shape::e_circle) return false;
    auto* shape = static_cast<b2CircleShape*>(f.GetShape());
    shape->m_p.Set(center.x, center.y);
    shape->m_radius = r;
    return true;
}

void CircleCollider2D::BuildShape(Vector2 center, float, Vector2 scale, b2Body& body, b2Fixture*& out) {
    float r = std::fabs(radius) * (scale.x > scale.y ? scale.x : scale.y);
    if (r < 0.001f) return;
    b2CircleShape shape;
    shape.m_p.Set(center.x, center.y);
    shape.m_radius = r;
    b2FixtureDef def = SensorDef(shape, this);
    out = body.CreateFixture(&def);
}

}  // namespace engine

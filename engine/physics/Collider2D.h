#pragma once
// Base of 2D colliders. Every collider is a sensor: pairs report trigger contacts without pushing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Fixture;
class b2Body;
class b2Shape;

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    Vector2 offset;
    bool isTrigger = true;

    // The body the collider belongs to: on its object or an ancestor; null for a static collider.
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    bool inPhysics() const { return fixture_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- internals for Physics2D ---
    b2Fixture* fixture() const { return fixture_; }
    void EnsureFixture();
    void DestroyFixture();
    bool ScaleChanged() const;
    // The object's scale or the offset differs from the shape that is in physics.
    bool ShapeChanged() const;
    // Rebuilds the shape inside its fixture, so its contacts live on: a collider that grows,
    // shrinks or shifts reports enter and exit only where the overlap really changes. False when
    // the shape cannot be changed in place (the caller then rebuilds the fixture).
    bool Reshape();

protected:
    // The shape in the frame of the body, for the given object scale and offset from the body.
    virtual void BuildShape(Vector2 center, float angleRad, Vector2 scale, b2Body& body, b2Fixture*& out) = 0;
    virtual bool ReshapeFixture(Vector2, float, Vector2, b2Fixture&) { return false; }

private:
    b2Fixture* fixture_ = nullptr;
    b2Body* ownStaticBody_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    Vector3 builtScale_;
    Vector2 builtOffset_;
    void ShapePlacement(Vector2& center, float& angleRad, Vector2& scale, b2Body& body);
};

class BoxCollider2D : public Collider2D {
public:
    SKY_COMPONENT(BoxCollider2D)
    Vector2 size{1, 1};
    void SetSize(Vector2 s);

protected:
    void BuildShape(Vector2 center, float angleRad, Vector2 scale, b2Body& body, b2Fixture*& out) override;
    bool ReshapeFixture(Vector2 center, float angleRad, Vector2 scale, b2Fixture& f) override;
};

class CircleCollider2D : public Collider2D {
public:
    SKY_COMPONENT(CircleCollider2D)
    float radius = 0.5f;

protected:
    void BuildShape(Vector2 center, float angleRad, Vector2 scale, b2Body& body, b2Fixture*& out) override;
    bool ReshapeFixture(Vector2 center, float angleRad, Vector2 scale, b2Fixture& f) override;
};

}  // namespace engine

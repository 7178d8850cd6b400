#pragma once
// 2D physics on Box2D: the world, the fixed-step simulation, trigger dispatch and ray casts.
#include <vector>

#include "engine/core/Math.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    float distance = 0.0f;
    float fraction = 0.0f;
};

class Physics2D {
public:
    static inline Vector2 gravity{0.0f, -9.81f};
    static constexpr int kAllLayers = -1;

    static void Reset();
    // A fresh Box2D world when no body or collider is left in the old one: Box2D's trees reuse
    // the nodes of removed shapes, so an old world would order a new scene's contacts by its past.
    static void RenewIfEmpty();
    // One physics step of dt seconds: sync moved transforms into bodies, step Box2D, write the
    // bodies back into their transforms, then the step's trigger callbacks (enter, stay, exit).
    static void Simulate(float dt);
    // Every hit along the ray up to distance, nearest first, triggers included.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask = kAllLayers);
    // The same into a list the caller keeps, so a ray cast every frame allocates nothing once warm.
    static void RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                           std::vector<RaycastHit2D>& hits);

    // --- internals for bodies and colliders ---
    static b2World& World();
    static void AddBody(Rigidbody2D* rb);
    static void RemoveBody(Rigidbody2D* rb);
    static void AddCollider(Collider2D* c);
    // Takes the collider out of physics now; pairs it overlapped get their exit at once.
    static void RemoveCollider(Collider2D* c);
    static void ForgetCollider(Collider2D* c);
    // Body and fixture set-up that was deferred until every component of an object existed.
    static void SyncBeforeStep();
    // Bodies take up the poses their objects were moved to since the last step. The renderer
    // calls it too, so an object placed in this frame's Update is drawn where it was placed.
    static void SyncTransforms();
    static int overlappingPairCount();
};

}  // namespace engine

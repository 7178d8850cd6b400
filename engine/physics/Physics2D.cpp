#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

struct Pair {
    Collider2D* a;
    Collider2D* b;
    bool operator==(const Pair&) const = default;
};

Pair MakePair(Collider2D* x, Collider2D* y) {
    // A stable order, so dispatch does not depend on which fixture Box2D names first.
    return x->lifecycle().serial < y->lifecycle().serial ? Pair{x, y} : Pair{y, x};
}

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

struct State;
class Listener : public b2ContactListener {
public:
    explicit Listener(State& s) : state_(s) {}
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

private:
    State& state_;
};

struct State {
    std::unique_ptr<b2World> world;
    std::unique_ptr<Listener> listener;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<Pair> overlapping;      // in the order they began
    std::vector<Pair> entered;          // this step
    std::vector<Pair> exited;           // this step
    unsigned long long pairsEnded = 0;  // bumped whenever a pair leaves `overlapping`
    bool listening = true;
    unsigned long long syncedCounter = ~0ULL;

    State() { Create(); }
    void Create() {
        world = std::make_unique<b2World>(b2Vec2(Physics2D::gravity.x, Physics2D::gravity.y));
        listener = std::make_unique<Listener>(*this);
        world->SetContactListener(listener.get());
        world->SetAllowSleeping(false);
        // Every fixture is a sensor, and the time-of-impact pass skips sensors: it would only
        // walk the contacts and read Box2D's profiling clock each step.
        world->SetContinuousPhysics(false);
    }
};

State& S() {
    static State state;
    return state;
}

void Listener::BeginContact(b2Contact* contact) {
    if (!state_.listening) return;
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    Pair p = MakePair(a, b);
    if (std::find(state_.overlapping.begin(), state_.overlapping.end(), p) != state_.overlapping.end()) return;
    state_.overlapping.push_back(p);
    state_.entered.push_back(p);
}

void Listener::EndContact(b2Contact* contact) {
    if (!state_.listening) return;
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    Pair p = MakePair(a, b);
    auto it = std::find(state_.overlapping.begin(), state_.overlapping.end(), p);
    if (it == state_.overlapping.end()) return;
    state_.overlapping.erase(it);
    ++state_.pairsEnded;
    std::erase(state_.entered, p);
    state_.exited.push_back(p);
}

enum class Kind { Enter, Stay, Exit };

// Sends the callback to the components of the collider's object and, when the body sits on
// another object, to that object's components too.
void SendTo(Collider2D& self, Collider2D& other, Kind kind) {
    GameObject* targets[2] = {&self.gameObject(), nullptr};
    if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != targets[0])
        targets[1] = &rb->gameObject();
    // Copies, because a callback may add components. A callback may also send callbacks of its
    // own (a collider it deactivates reports its exits at once), so each nesting level keeps its
    // own list; the lists are kept from step to step, and a step allocates nothing once warm.
    static std::vector<std::vector<Component*>> scratch;
    static size_t depth = 0;
    if (scratch.size() <= depth) scratch.resize(depth + 1);
    struct Level {
        size_t& d;
        explicit Level(size_t& depthRef) : d(depthRef) { ++d; }
        ~Level() { --d; }
    } level(depth);
    for (GameObject* obj : targets) {
        if (!obj || obj->isDestroyed() || !obj->activeInHierarchy()) continue;
        const size_t mine = depth - 1;  // indexed afresh each time: a nested level may grow `scratch`
        scratch[mine].clear();
        for (auto& c : obj->components()) scratch[mine].push_back(c.get());
        for (size_t i = 0; i < scratch[mine].size(); ++i) {
            Component* c = scratch[mine][i];
            if (!c->isActiveAndEnabled()) continue;
            switch (kind) {
                case Kind::Enter: c->OnTriggerEnter2D(other); break;
                case Kind::Stay: c->OnTriggerStay2D(other); break;
                case Kind::Exit: c->OnTriggerExit2D(other); break;
            }
        }
    }
}

void Dispatch(Pair p, Kind kind) {
    SendTo(*p.a, *p.b, kind);
    SendTo(*p.b, *p.a, kind);
}

// A pair taken from `overlapping` at `ended` is still in it unless a pair has ended since.
bool StillOverlapping(Pair p, unsigned long long ended) {
    if (S().pairsEnded == ended) return true;
    auto& ov = S().overlapping;
    return std::find(ov.begin(), ov.end(), p) != ov.end();
}

}  // namespace

// Every program that uses bodies or colliders links this file, and its world steps them.
[[maybe_unused]] const bool kSteppedByTheWorld =
    (engine::World::SetSimulation({&Physics2D::Simulate, &Physics2D::Reset, &Physics2D::RenewIfEmpty}), true);

b2World& Physics2D::World() { return *S().world; }

void Physics2D::RenewIfEmpty() {
    State& s = S();
    if (s.bodies.empty() && s.colliders.empty()) Reset();
}

void Physics2D::Reset() {
    State& s = S();
    s.listening = false;
    s.bodies.clear();
    s.colliders.clear();
    s.overlapping.clear();
    s.entered.clear();
    s.exited.clear();
    s.world.reset();
    s.Create();
    s.listening = true;
    s.syncedCounter = ~0ULL;
}

void Physics2D::AddBody(Rigidbody2D* rb) {
    auto& v = S().bodies;
    if (std::find(v.begin(), v.end(), rb) == v.end()) v.push_back(rb);
}

void Physics2D::RemoveBody(Rigidbody2D* rb) { std::erase(S().bodies, rb); }

void Physics2D::AddCollider(Collider2D* c) {
    auto& v = S().colliders;
    if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
}

void Physics2D::RemoveCollider(Collider2D* c) {
    State& s = S();
    // Pairs this collider was in end now; Box2D's own end reports are ignored meanwhile.
    std::vector<Pair> ended;
    for (auto& p : s.overlapping)
        if (p.a == c || p.b == c) ended.push_back(p);
    if (std::erase_if(s.overlapping, [c](const Pair& p) { return p.a == c || p.b == c; }) > 0) ++s.pairsEnded;
    std::erase_if(s.entered, [c](const Pair& p) { return p.a == c || p.b == c; });
    std::erase_if(s.exited, [c](const Pair& p) { return p.a == c || p.b == c; });
    bool was = s.listening;
    s.listening = false;
    c->DestroyFixture();
    s.listening = was;
    for (auto& p : ended) Dispatch(p, Kind::Exit);
}

void Physics2D::ForgetCollider(Collider2D* c) {
    if (c->inPhysics()) RemoveCollider(c);
    std::erase(S().colliders, c);
}

void Physics2D::SyncBeforeStep() {
    State& s = S();
    for (size_t i = 0; i < s.colliders.size(); ++i) {
        Collider2D* c = s.colliders[i];
        if (!c->isActiveAndEnabled()) continue;
        // A rescaled or shifted collider keeps its contacts; only an impossible shape is rebuilt.
        if (c->inPhysics() && c->ShapeChanged() && !c->Reshape()) RemoveCollider(c);
        if (!c->inPhysics()) c->EnsureFixture();
    }
    SyncTransforms();
}

void Physics2D::SyncTransforms() {
    State& s = S();
    if (Transform::changeCounter() == s.syncedCounter) return;
    for (Rigidbody2D* rb : s.bodies)
        if (rb->isActiveAndEnabled()) rb->PullFromTransformIfMoved();
    for (Collider2D* c : s.colliders)
        if (c->inPhysics() && !c->attachedRigidbody() && c->fixture()) {
            b2Body* body = c->fixture()->GetBody();
            Vector3 p = c->transform().position();
            float angle = c->transform().eulerAngles().z * kDeg2Rad;
            if (body->GetPosition().x != p.x || body->GetPosition().y != p.y || body->GetAngle() != angle)
                body->SetTransform(b2Vec2(p.x, p.y), angle);
        }
    s.syncedCounter = Transform::changeCounter();
}

void Physics2D::Simulate(float dt) {
    State& s = S();
    SyncBeforeStep();
    for (Rigidbody2D* rb : s.bodies)
        if (rb->isActiveAndEnabled()) rb->RememberPreviousPose();
    s.entered.clear();
    s.exited.clear();
    s.world->SetGravity(b2Vec2(gravity.x, gravity.y));
    s.world->Step(dt, 8, 3);
    for (Rigidbody2D* rb : s.bodies)
        if (rb->isActiveAndEnabled()) rb->PushToTransform();
    s.syncedCounter = Transform::changeCounter();

    // Callbacks may deactivate objects, which edits the lists: work from copies and re-check.
    // The copies are kept between steps (a step never runs inside another).
    static std::vector<Pair> entered, exited, staying;
    entered = s.entered;
    exited = s.exited;
    staying.clear();
    for (auto& p : s.overlapping)
        if (std::find(entered.begin(), entered.end(), p) == entered.end()) staying.push_back(p);
    const unsigned long long ended = s.pairsEnded;
    for (auto& p : entered)
        if (StillOverlapping(p, ended)) Dispatch(p, Kind::Enter);
    for (auto& p : staying)
        if (StillOverlapping(p, ended)) Dispatch(p, Kind::Stay);
    for (auto& p : exited) Dispatch(p, Kind::Exit);
}

int Physics2D::overlappingPairCount() { return static_cast<int>(S().overlapping.size()); }

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    RaycastAll(origin, direction, distance, layerMask, hits);
    return hits;
}

void Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                           std::vector<RaycastHit2D>& hits) {
    SyncBeforeStep();
    hits.clear();
    float len = direction.Magnitude();
    if (len == 0.0f || distance <= 0.0f) return;
    Vector2 dir = direction / len;
    Vector2 end = origin + dir * distance;

    struct Callback : b2RayCastCallback {
        std::vector<RaycastHit2D>* out;
        int mask;
        float distance;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2&, float fraction) override {
            Collider2D* c = ColliderOf(f);
            if (!c) return -1.0f;
            if ((f->GetFilterData().categoryBits & static_cast<uint16>(mask)) == 0) return -1.0f;
            out->push_back({c, {point.x, point.y}, fraction * distance, fraction});
            return 1.0f;  // keep going: we want every hit
        }
    } cb;
    cb.out = &hits;
    cb.mask = layerMask;
    cb.distance = distance;
    if (origin == end) return;
    S().world->RayCast(&cb, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    // Nearest first, equal distances in the order Box2D reported them. A ray meets a handful of
    // shapes, so an insertion sort does, and unlike std::stable_sort it never allocates.
    for (size_t i = 1; i < hits.size(); ++i)
        for (size_t j = i; j > 0 && hits[j].fraction < hits[j - 1].fraction; --j) std::swap(hits[j], hits[j - 1]);
}

}  // namespace engine

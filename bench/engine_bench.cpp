// One engine frame with 250 sensor bodies moving through a 44 x 44 box trigger: fixed steps,
// updates and trigger dispatch, as the sky population loads it.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Turns back at the edges, so bodies keep crossing the boundary in and out.
struct Drifter : Component {
    SKY_COMPONENT(Drifter)
    Rigidbody2D* rb = nullptr;
    int exits = 0;
    void Start() override { rb = gameObject().GetComponent<Rigidbody2D>(); }
    void Update() override {
        Vector2 p = rb->position();
        Vector2 v = rb->velocity();
        if ((p.x > 30 && v.x > 0) || (p.x < -30 && v.x < 0)) rb->SetVelocity({-v.x, v.y});
    }
    void OnTriggerExit2D(Collider2D&) override { ++exits; }
};

void BuildScene() {
    World::Reset();
    Random::InitState(7);
    GameObject& boundary = GameObject::Create("boundary");
    boundary.AddComponent<Rigidbody2D>().SetGravityScale(0);
    boundary.AddComponent<BoxCollider2D>().size = {44, 44};
    for (int i = 0; i < 250; ++i) {
        GameObject& o = GameObject::Create("sky");
        o.transform().SetPosition({Random::Range(-30.0f, 30.0f), Random::Range(-25.0f, 25.0f), 0});
        auto& rb = o.AddComponent<Rigidbody2D>();
        rb.SetGravityScale(0);
        rb.SetVelocity({Random::Range(-8.0f, 8.0f), Random::Range(-1.0f, 1.0f)});
        o.AddComponent<BoxCollider2D>().size = {Random::Range(0.5f, 2.0f), Random::Range(0.5f, 1.5f)};
        o.AddComponent<Drifter>();
    }
}

void BM_EngineFrame250Sensors(benchmark::State& state) {
    BuildScene();
    for (int i = 0; i < 60; ++i) World::RunFrame(1.0f / 60.0f);  // settle contacts
    for (auto _ : state) World::RunFrame(1.0f / 60.0f);
    World::Reset();
}
BENCHMARK(BM_EngineFrame250Sensors)->Unit(benchmark::kMicrosecond);

}  // namespace

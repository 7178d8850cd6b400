// The game-play scene's sky at three heights: near the ground (birds, clouds, bonuses), at 300
// (birds, balloons, blimps, planes, clouds) and at 650 (satellites, asteroids, aliens, black
// holes). Measures a whole frame of a live flight (the tank and the hull kept full, so the rocket
// stays in play and every hit still lands) against bare Box2D stepping as many bodies, with the
// frame's split; one placement; the spawned objects' own per-frame work; and counts heap
// allocations in each.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/FlightAtHeight.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

// Every heap allocation of the program, so a benchmark can tell how many its loop made. The
// replacements pair malloc with free themselves; once inlined, GCC no longer sees that they are
// the program's own operator new and delete and warns of a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
unsigned long long gAllocations = 0;
}
void* operator new(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Sky = bench::FlightAtHeight;

// Time spent inside Box2D's step (this program stands in for b2World::Step and hands each call
// on to Box2D's own), so a frame's physics is measured inside the frame itself.
double gStepSeconds = 0;

}  // namespace

void b2World::Step(float timeStep, int32 velocityIterations, int32 positionIterations) {
    using Real = void (*)(b2World*, float, int32, int32);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "_ZN7b2World4StepEfii"));
    const auto begin = std::chrono::steady_clock::now();
    real(this, timeStep, velocityIterations, positionIterations);
    gStepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

namespace {

// The floor for a frame of game logic: Box2D alone stepping as many sensor bodies as the sky
// has awake, drifting through one large sensor (the boundary), at the game's 50 steps a second.
double BareBox2DMicrosecondsPerFrame(int bodies) {
    b2World world(b2Vec2(0.0f, 0.0f));
    world.SetAllowSleeping(false);
    b2BodyDef boundaryDef;
    boundaryDef.type = b2_dynamicBody;
    b2Body* boundary = world.CreateBody(&boundaryDef);
    b2PolygonShape big;
    big.SetAsBox(8.0f, 14.0f);
    b2FixtureDef sensor;
    sensor.isSensor = true;
    sensor.shape = &big;
    boundary->CreateFixture(&sensor);
    engine::Random::InitState(9);
    for (int i = 1; i < bodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(engine::Random::Range(-12.0f, 12.0f), engine::Random::Range(-20.0f, 20.0f));
        def.linearVelocity.Set(engine::Random::Range(-6.0f, 6.0f), engine::Random::Range(-2.0f, 2.0f));
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(engine::Random::Range(0.3f, 1.0f), engine::Random::Range(0.3f, 0.8f));
        sensor.shape = &box;
        b->CreateFixture(&sensor);
    }
    constexpr int kSteps = 3000;
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) world.Step(0.02f, 8, 3);
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    return us / kSteps * (50.0 / 60.0);
}

int AwakeBodies() {
    int n = 0;
    for (b2Body* b = engine::Physics2D::World().GetBodyList(); b; b = b->GetNext())
        if (b->IsEnabled() && b->GetType() != b2_staticBody) ++n;
    return n;
}

// The part of the frame's work a component belongs to, for the split; the rest is not called.
enum class Part { Scenery, Ui, Radar, None };
Part PartOf(std::string_view type) {
    if (type == "GP_Radar" || type == "GP_RadarPing") return Part::Radar;
    if (type.starts_with("GP_Spawn") || type == "GP_Backgrounds" || type == "GP_StarsControl" || type == "GP_Boundry" ||
        type == "GP_DustPuff")
        return Part::Scenery;
    if (type == "GP_UIControl" || type == "GP_BarGauge" || type == "GP_HitBlink" || type == "GP_HeightIndicator" ||
        type == "GP_OutOfFuelCue" || type == "GP_SteeringHint" || type == "GP_MenuControl" || type == "FloatingText" ||
        type == "SpriteText")
        return Part::Ui;
    return Part::None;
}

// Counters: `us` a frame of a live flight, and `ratio` to bare Box2D stepping the same number of
// bodies, measured in the same run. The split: `physicsUs`, Box2D's step inside those frames;
// `skyUs`, `uiUs` and `radarUs`, each part's components (their FixedUpdates at 50 steps a second
// and their Updates) called once more on the state each frame left, outside the frame's time.
// `inPlay` is the share of frames in which the flight went on with the rocket in play.
void BM_SkyFrame(benchmark::State& state) {
    const float height = static_cast<float>(state.range(0));
    Sky sky;
    sky.live = true;
    sky.Load(height);
    double partSeconds[3] = {0, 0, 0};
    unsigned long long allocations = 0;
    gStepSeconds = 0;
    double frameSeconds = 0;
    for (auto _ : state) {
        const unsigned long long before = gAllocations;
        const auto begin = std::chrono::steady_clock::now();
        sky.Frame();
        frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        allocations += gAllocations - before;
        state.PauseTiming();
        const double stepSeconds = gStepSeconds;
        for (engine::Component* c : engine::World::Components()) {
            const Part part = PartOf(c->TypeName());
            if (part == Part::None || c->lifecycle().destroyed || !c->isActiveAndEnabled()) continue;
            const auto t0 = std::chrono::steady_clock::now();
            c->FixedUpdate();
            const auto t1 = std::chrono::steady_clock::now();
            c->Update();
            const auto t2 = std::chrono::steady_clock::now();
            // FixedUpdate runs 50 times a second, Update 60: a frame's worth of the former is 5/6 of one.
            partSeconds[static_cast<int>(part)] += std::chrono::duration<double>(t1 - t0).count() * (50.0 / 60.0) +
                                                   std::chrono::duration<double>(t2 - t1).count();
        }
        gStepSeconds = stepSeconds;
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    const double us = frameSeconds * 1e6 / frames;
    const int bodies = AwakeBodies();
    const double floorUs = BareBox2DMicrosecondsPerFrame(bodies);
    state.counters["objects"] = static_cast<double>(sky.spawned.size());
    state.counters["inPlay"] = sky.ShareInPlay();
    state.counters["allocsPerFrame"] = static_cast<double>(allocations) / frames;
    state.counters["us"] = us;
    state.counters["physicsUs"] = gStepSeconds * 1e6 / frames;
    state.counters["skyUs"] = partSeconds[0] * 1e6 / frames;
    state.counters["uiUs"] = partSeconds[1] * 1e6 / frames;
    state.counters["radarUs"] = partSeconds[2] * 1e6 / frames;
    state.counters["bodies"] = bodies;
    state.counters["box2dFloorUs"] = floorUs;
    state.counters["ratio"] = us / floorUs;
}
BENCHMARK(BM_SkyFrame)->Arg(0)->Arg(300)->Arg(650)->Unit(benchmark::kMicrosecond);

// One placement of an object in play, taking each in turn (clouds walk the longest list).
void BM_SkyPlacement(benchmark::State& state) {
    const float height = static_cast<float>(state.range(0));
    Sky sky;
    sky.Load(height);
    const std::vector<GP_SpawnedObjects*> inPlay = sky.ObjectsInPlay();
    size_t next = 0;
    unsigned long long allocations = 0;
    for (auto _ : state) {
        const unsigned long long before = gAllocations;
        inPlay[next]->RandomizePosition();
        allocations += gAllocations - before;
        next = (next + 1) % inPlay.size();
    }
    state.counters["allocsPerPlacement"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SkyPlacement)->Arg(0)->Arg(300)->Arg(650)->Unit(benchmark::kMicrosecond);

// The spawned objects' own per-frame work: every update and one physics step's motion.
void BM_SpawnedObjectUpdates(benchmark::State& state) {
    const float height = static_cast<float>(state.range(0));
    Sky sky;
    sky.Load(height);
    const std::vector<GP_SpawnedObjects*> inPlay = sky.ObjectsInPlay();
    unsigned long long allocations = 0;
    for (auto _ : state) {
        const unsigned long long before = gAllocations;
        for (GP_SpawnedObjects* s : inPlay) {
            s->FixedUpdate();
            s->Update();
        }
        allocations += gAllocations - before;
    }
    state.counters["inPlay"] = static_cast<double>(inPlay.size());
    state.counters["allocsPerFrame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpawnedObjectUpdates)->Arg(0)->Arg(300)->Arg(650)->Unit(benchmark::kMicrosecond);

// The scenery's and the instruments' own per-frame work: the backgrounds' leapfrogs and sky
// colour, the radar's sweep with its ray cast, the gauge, and the blips alive at the time.
void BM_SceneryUpdates(benchmark::State& state) {
    const float height = static_cast<float>(state.range(0));
    Sky sky;
    sky.untouchable = true;
    sky.Load(height);
    std::vector<engine::Component*> scenery, blips;
    for (engine::Component* c : engine::World::Components()) {
        const std::string_view type = c->TypeName();
        if (type == "GP_Backgrounds" || type == "GP_Radar" || type == "GP_HeightIndicator") scenery.push_back(c);
    }
    unsigned long long allocations = 0;
    size_t blipsSeen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sky.Frame();  // the sky moves on, so each round casts into a new scene
        blips.clear();
        for (engine::Component* c : engine::World::Components())
            if (c->TypeName() == "GP_RadarPing" && !c->lifecycle().destroyed) blips.push_back(c);
        blipsSeen += blips.size();
        state.ResumeTiming();
        const unsigned long long before = gAllocations;
        for (engine::Component* c : scenery) c->Update();
        for (engine::Component* c : blips) c->Update();
        allocations += gAllocations - before;
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["blips"] = static_cast<double>(blipsSeen) / rounds;
    state.counters["allocsPerFrame"] = static_cast<double>(allocations) / rounds;
}
BENCHMARK(BM_SceneryUpdates)->Arg(0)->Arg(300)->Arg(650)->Arg(900)->Unit(benchmark::kMicrosecond);

// What every camera draws at a height: the main view with the backdrops, the tiled stars and the
// planets, and the radar's corner picture.
void BM_SkyDrawLists(benchmark::State& state) {
    const float height = static_cast<float>(state.range(0));
    Sky sky;
    sky.Load(height);
    std::vector<engine::Camera*> cameras;
    engine::Camera::DrawOrder(cameras);
    size_t sprites = 0;
    for (auto _ : state)
        for (engine::Camera* camera : cameras) sprites += engine::RenderSystem::CollectDrawList(*camera).size();
    state.counters["cameras"] = static_cast<double>(cameras.size());
    state.counters["spritesDrawn"] = static_cast<double>(sprites) / static_cast<double>(state.iterations());
    state.counters["renderers"] = static_cast<double>(engine::SpriteRenderer::All().size());
}
BENCHMARK(BM_SkyDrawLists)->Arg(0)->Arg(300)->Arg(650)->Arg(900)->Unit(benchmark::kMicrosecond);

}  // namespace

// The game-play scene's sky at three heights: near the ground (birds, clouds, bonuses), at 300
// (birds, balloons, blimps, planes, clouds) and at 650 (satellites, asteroids, aliens, black
// holes). Measures a whole frame of the scene (against bare Box2D stepping as many bodies), one
// placement, and the spawned objects' own per-frame work, and counts heap allocations in each.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/App.h"
#include "engine/platform/DataFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/GameStartup.h"
#include "game/core/Tags.h"
#include "game/core/_Mix.h"
#include "game/world/GP_SpawnedObjects.h"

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

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kCameraAboveRocket = 4.0f;
constexpr float kClimbStep = 5.0f;   // units per physics step on the way up to a height
constexpr float kClimbSpeed = 4.0f;  // units per second, a rocket near full speed

struct Sky {
    engine::Rigidbody2D* rocket = nullptr;
    std::vector<GP_SpawnedObjects*> spawned;
    float base = 0.0f;
    float climbed = 0.0f;
    // Nothing can touch the rocket, so the flight never ends and the radar stays on it.
    bool untouchable = false;

    // A fresh flight with the rocket held at `height` until the sky there has settled.
    void Load(float height) {
        static bool started = false;
        if (!started) {
            // Saves go to a throw-away folder, never to a player's own.
            std::string dir = (std::filesystem::temp_directory_path() / "skyward-bench-XXXXXX").string();
            if (!mkdtemp(dir.data())) std::abort();
            engine::DataFiles::SetFolder(dir);
            engine::World::Reset();
            engine::AppOptions app;
            app.headless = true;
            app.audio = false;
            app.width = 1080;
            app.height = 1920;
            if (!engine::App::Init(app)) std::abort();
            started = true;
        }
        engine::World::Reset();
        StartGame();
        engine::World::SetRenderHook({});  // the sky's work, not the drawing
        engine::Random::InitState(1);
        engine::World::LoadSceneNow(_Mix::scene_GamePlay);
        engine::World::RunFrame(kFrame);
        rocket = engine::GameObject::FindWithTag(Tags::Player)->GetComponent<engine::Rigidbody2D>();
        if (untouchable)
            if (auto* sensor = rocket->gameObject().GetComponent<engine::BoxCollider2D>()) sensor->SetEnabled(false);
        spawned.clear();
        for (engine::Component* c : engine::World::Components())
            if (auto* s = dynamic_cast<GP_SpawnedObjects*>(c)) spawned.push_back(s);
        // Up to the height in steps the field can follow (one physics step each), so every
        // object left behind is placed again ahead as in a flight, then a few seconds there.
        for (float y = 0.0f; y < height; y += kClimbStep) {
            Hold(y);
            engine::World::RunFrame(engine::Time::fixedDeltaTime);
        }
        base = height;
        for (int i = 0; i < 300; ++i) Frame();
    }
    // The rocket (and the view with it) at `y` whatever hits it.
    void Hold(float y) const {
        rocket->SetPosition({0.0f, y});
        rocket->SetVelocity({0.0f, 0.0f});
        if (engine::Camera* cam = engine::Camera::main())
            cam->transform().SetPosition({0.0f, y + kCameraAboveRocket, -10.0f});
    }
    // One frame of a climb at a flight's pace that starts over 20 units lower every 5 seconds,
    // so the sky keeps recycling while its make-up stays that of the height. Kept out of line so a
    // profiler can count one frame's instructions (valgrind --toggle-collect='*Sky::Frame*').
    [[gnu::noinline]] void Frame() {
        climbed += kClimbSpeed * kFrame;
        if (climbed >= 20.0f) climbed = 0.0f;
        Hold(base + climbed);
        engine::World::RunFrame(kFrame);
    }
    // Nothing of the scene outlives the benchmark (the engine's statics end in no fixed order).
    ~Sky() { engine::World::Reset(); }
    std::vector<GP_SpawnedObjects*> InPlay() const {
        std::vector<GP_SpawnedObjects*> out;
        for (GP_SpawnedObjects* s : spawned)
            if (s->Check_IsActive() && s->gameObject().activeInHierarchy()) out.push_back(s);
        return out;
    }
};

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

// Counters: `us` a frame (the goal is at most 150), and `ratio` to bare Box2D stepping the same
// number of bodies, measured in the same run.
void BM_SkyFrame(benchmark::State& state) {
    const float height = static_cast<float>(state.range(0));
    Sky sky;
    sky.Load(height);
    const unsigned long long before = gAllocations;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) sky.Frame();
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count() /
                      static_cast<double>(state.iterations());
    const int bodies = AwakeBodies();
    const double floorUs = BareBox2DMicrosecondsPerFrame(bodies);
    state.counters["objects"] = static_cast<double>(sky.spawned.size());
    state.counters["inPlay"] = static_cast<double>(sky.InPlay().size());
    state.counters["allocsPerFrame"] =
        static_cast<double>(gAllocations - before) / static_cast<double>(state.iterations());
    state.counters["us"] = us;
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
    const std::vector<GP_SpawnedObjects*> inPlay = sky.InPlay();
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
    const std::vector<GP_SpawnedObjects*> inPlay = sky.InPlay();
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

#pragma once
// A game-play flight held at a height for benchmarks: the real scene, headless, on the driver's
// software renderer, with saves in a throw-away folder. The rocket climbs 20 units at a flight's
// pace and starts over, so the sky keeps recycling while its make-up stays that of the height.
// A live flight keeps the tank and the hull full every frame, so the flight never ends, and can
// be checked to be still in play.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/DataFiles.h"
#include "engine/render/Camera.h"
#include "game/app/GameStartup.h"
#include "game/core/Tags.h"
#include "game/core/_Mix.h"
#include "game/flight/WS_GamePlay.h"
#include "game/world/GP_SpawnedObjects.h"

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;

struct FlightAtHeight {
    static constexpr float kCameraAboveRocket = 4.0f;
    static constexpr float kClimbStep = 5.0f;   // units per physics step on the way up to a height
    static constexpr float kClimbSpeed = 4.0f;  // units per second, a rocket near full speed
    static constexpr float kLiveHull = 1e6f;

    engine::Rigidbody2D* rocket = nullptr;
    WS_GamePlay* gamePlay = nullptr;
    std::vector<GP_SpawnedObjects*> spawned;
    float base = 0.0f;
    float climbed = 0.0f;
    // Nothing can touch the rocket, so no hit reaches it at all.
    bool untouchable = false;
    // Fuel and health are topped up every frame: the flight goes on as long as it is measured.
    bool live = false;
    // Frames measured, and those in which the flight was still going with the rocket in play.
    long long frames = 0, framesInPlay = 0;

    // A fresh flight with the rocket held at `height` until the sky there has settled. Frames
    // are not drawn: a benchmark of the drawing draws them itself.
    void Load(float height) {
        static bool started = false;
        if (!started) {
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
        engine::World::SetRenderHook({});
        engine::Random::InitState(1);
        engine::World::LoadSceneNow(_Mix::scene_GamePlay);
        engine::World::RunFrame(kFrame);
        rocket = engine::GameObject::FindWithTag(Tags::Player)->GetComponent<engine::Rigidbody2D>();
        if (untouchable)
            if (auto* sensor = rocket->gameObject().GetComponent<engine::BoxCollider2D>()) sensor->SetEnabled(false);
        spawned.clear();
        gamePlay = nullptr;
        for (engine::Component* c : engine::World::Components()) {
            if (auto* s = dynamic_cast<GP_SpawnedObjects*>(c)) spawned.push_back(s);
            if (auto* g = dynamic_cast<WS_GamePlay*>(c)) gamePlay = g;
        }
        // A hull no single hit can break: hits still land (and cost what they cost) but never
        // end the flight.
        if (live && gamePlay) gamePlay->MaxHealth = kLiveHull;
        // Up to the height in steps the field can follow (one physics step each), so every
        // object left behind is placed again ahead as in a flight, then a few seconds there.
        for (float y = 0.0f; y < height; y += kClimbStep) {
            Hold(y);
            engine::World::RunFrame(engine::Time::fixedDeltaTime);
        }
        base = height;
        for (int i = 0; i < 300; ++i) Frame();
        frames = framesInPlay = 0;
    }
    // The rocket (and the view with it) at `y` whatever hits it.
    void Hold(float y) const {
        rocket->SetPosition({0.0f, y});
        rocket->SetVelocity({0.0f, 0.0f});
        if (engine::Camera* cam = engine::Camera::main())
            cam->transform().SetPosition({0.0f, y + kCameraAboveRocket, -10.0f});
        if (live && gamePlay) {
            gamePlay->Fuel = static_cast<float>(gamePlay->MaxFuel);
            gamePlay->Health = gamePlay->MaxHealth;
        }
    }
    // One frame of the climb. Kept out of line so a profiler can count one frame's instructions
    // (valgrind --toggle-collect='*FlightAtHeight::Frame*').
    [[gnu::noinline]] void Frame() {
        climbed += kClimbSpeed * kFrame;
        if (climbed >= 20.0f) climbed = 0.0f;
        Hold(base + climbed);
        engine::World::RunFrame(kFrame);
        ++frames;
        if (InPlay()) ++framesInPlay;
    }
    bool InPlay() const { return gamePlay && gamePlay->canPlay() && rocket->gameObject().activeInHierarchy(); }
    double ShareInPlay() const {
        return frames ? static_cast<double>(framesInPlay) / static_cast<double>(frames) : 0.0;
    }
    // Nothing of the scene outlives the benchmark (the engine's statics end in no fixed order).
    ~FlightAtHeight() { engine::World::Reset(); }
    std::vector<GP_SpawnedObjects*> ObjectsInPlay() const {
        std::vector<GP_SpawnedObjects*> out;
        for (GP_SpawnedObjects* s : spawned)
            if (s->Check_IsActive() && s->gameObject().activeInHierarchy()) out.push_back(s);
        return out;
    }
};

}  // namespace bench

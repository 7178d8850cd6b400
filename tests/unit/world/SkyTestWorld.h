#pragma once
// A bare game-play world for the sky's tests: a camera with the play-field boundary riding on it,
// the rocket's body, and the controller object with the pool. Spawned objects are made from a
// plain template (body, box sensor, sprite, behaviour) so every test sees the real components.
#include <gtest/gtest.h>

#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/world/GP_Boundry.h"
#include "game/world/GP_SpawnedObjects.h"
#include "game/world/GP_SpawnedObjectsPool.h"
#include "game/world/SkyRandom.h"

// Hands out the queued numbers first, then falls back to the game's generator. A queued number
// is the uniform value itself, or for a range draw the fraction of the way from a to b.
class ScriptedDraws : public SkyRandom {
public:
    std::deque<float> queue;
    void Push(std::initializer_list<float> values) { queue.insert(queue.end(), values); }

    float value() override { return queue.empty() ? SkyRandom::value() : Pop(); }
    float Range(float a, float b) override {
        if (queue.empty()) return SkyRandom::Range(a, b);
        const float t = Pop();
        return t <= 0.0f ? a : (t >= 1.0f ? b : a + (b - a) * t);
    }
    int Range(int a, int b) override {
        if (queue.empty()) return SkyRandom::Range(a, b);
        const int v = a + static_cast<int>(Pop() * static_cast<float>(b - a));
        return v < b ? v : b - 1;
    }

private:
    float Pop() {
        const float v = queue.front();
        queue.pop_front();
        return v;
    }
};

class SkyTestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Random::InitState(11);
        SkyRandom::Use(nullptr);

        camera = &engine::GameObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>().orthographicSize = 8.9f;
        camera->transform().SetPosition({0.0f, 0.0f, -10.0f});

        rocket = &engine::GameObject::Create("Rocket");
        rocket->SetTag(Tags::Player);
        rbRocket = &rocket->AddComponent<engine::Rigidbody2D>();
        rbRocket->SetGravityScale(0.0f);

        controller = &engine::GameObject::Create("GameController");
        controller->SetTag(Tags::GameController);
        pool = &controller->AddComponent<GP_SpawnedObjectsPool>();

        engine::GameObject& b = engine::GameObject::Create("Boundry", &camera->transform());
        b.SetTag(Tags::Boundry);
        box = &b.AddComponent<engine::BoxCollider2D>();
        box->size = {44.0f, 44.0f};
        box->offset = {0.0f, 15.0f};
        boundry = &b.AddComponent<GP_Boundry>();
        boundry->rbPlayer = rbRocket;
        boundry->_Collider = box;
    }
    void TearDown() override {
        SkyRandom::Use(nullptr);
        engine::World::Reset();
    }

    static engine::ObjectTemplate PlainTemplate() {
        return {"SkyThing", [](engine::GameObject& o) {
                    o.AddComponent<engine::SpriteRenderer>();
                    auto& body = o.AddComponent<engine::Rigidbody2D>();
                    body.SetGravityScale(0.0f);
                    body.angularDrag = 0.0f;  // as the game's templates: only the behaviour moves it
                    o.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
                    o.AddComponent<GP_SpawnedObjects>();
                }};
    }
    // A hidden enemy-like object that is out of play, as a spawner leaves it after creation.
    GP_SpawnedObjects& Spawn(std::int32_t speedForward = 0, std::int32_t speedUp = 0, bool side = true) {
        engine::GameObject& o = engine::World::Instantiate(PlainTemplate());
        auto* s = o.GetComponent<GP_SpawnedObjects>();
        s->InitEnemy(side, speedForward, speedUp, 1);
        return *s;
    }
    void MoveCamera(float x, float y) { camera->transform().SetPosition({x, y, -10.0f}); }
    static void Frame(float dt = 0.02f) { engine::World::RunFrame(dt); }
    static engine::Vector3 Pos(const GP_SpawnedObjects& s) { return s.transform().position(); }

    engine::GameObject* camera = nullptr;
    engine::GameObject* rocket = nullptr;
    engine::Rigidbody2D* rbRocket = nullptr;
    engine::GameObject* controller = nullptr;
    GP_SpawnedObjectsPool* pool = nullptr;
    engine::BoxCollider2D* box = nullptr;
    GP_Boundry* boundry = nullptr;
    ScriptedDraws draws;
};

#pragma once
// Populates the game-play scene's sky: the pool, the spawners with their templates, the boundary.
#include "engine/core/ObjectTemplate.h"

namespace engine {
class GameObject;
}

struct SkySetupRefs {
    SkySetupRefs(engine::GameObject* rocketObject, engine::GameObject* cameraObject)
        : rocket(rocketObject), camera(cameraObject) {}

    engine::GameObject* rocket = nullptr;  // tagged "Player", with its Rigidbody2D
    engine::GameObject* camera = nullptr;  // the main camera's object
    // The object tagged "GameController" that carries the pool; when null the one found by that
    // tag is used, or a new one is made.
    engine::GameObject* gameController = nullptr;
    // The floating coin number shown where a coin is collected; empty takes the game's own.
    engine::ObjectTemplate floatingText;
};

struct SkySetupResult {
    engine::GameObject* gameController = nullptr;
    engine::GameObject* boundry = nullptr;
};

SkySetupResult SetupSky(const SkySetupRefs& refs);

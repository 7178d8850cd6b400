#pragma once
// Populates the game-play scene's sky: the pool, the spawners with their templates, the boundary.
namespace engine {
class GameObject;
}

struct SkySetupRefs {
    engine::GameObject* rocket = nullptr;  // tagged "Player", with its Rigidbody2D
    engine::GameObject* camera = nullptr;  // the main camera's object
};

void SetupSky(const SkySetupRefs& refs);

#include "game/app/GameStartup.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/core/_Mix.h"
#include "game/scenes/Scenes.h"

void StartGame() {
    engine::World::SetInputHook([] { engine::UiSystem::ProcessInput(); });
    RegisterAllScenes();
    engine::World::LoadSceneNow(_Mix::scene_MenuMain);
}

void StopGame() { engine::World::Reset(); }

#include "game/app/GameStartup.h"

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/core/_Mix.h"
#include "game/replay/FlightRecordFile.h"
#include "game/replay/FlightSession.h"
#include "game/scenes/Scenes.h"

void StartGame() {
    engine::World::SetInputHook([] { engine::UiSystem::ProcessInput(); });
    // Every flight is recorded, and a replay puts its record's steps in place of the clock's.
    engine::World::SetStepHook([](float dt) { return FlightSession::OnStep(dt); });
    // A tap on a button (pause, say) is the UI's: it never steers the rocket.
    engine::Input::SetUiPressTest([](engine::Vector2 p) { return engine::UiSystem::ButtonTakesPress(p); });
    RegisterAllScenes();
    engine::World::LoadSceneNow(_Mix::scene_MenuMain);
}

void StopGame() {
    engine::Input::SetUiPressTest({});
    engine::World::Reset();
    FlightSession::Reset();
    FlightRecordFile::Reset();
}

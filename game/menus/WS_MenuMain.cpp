#include "game/menus/WS_MenuMain.h"

#include "engine/core/World.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/core/_Mix.h"

void WS_MenuMain::Start() { CheckAndGenerateGlobals(); }

void WS_MenuMain::CheckAndGenerateGlobals() { GlobalsBootstrap::EnsureGlobals(_Globals, GlobalsBootstrap::kCount); }

void WS_MenuMain::On_StartGame() {
    if (GLB_AudioHandler::instance) GLB_AudioHandler::instance->Audio_BtnClick();
    engine::World::LoadScene(_Mix::scene_GamePlay);
}

#include "game/menus/WS_MenuMain.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioOptions.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/audio/GLB_Music.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/core/_Mix.h"
#include "game/menus/AS_SceneChanger.h"
#include "game/progression/GLB_Records.h"

void WS_MenuMain::Start() {
    CheckAndGenerateGlobals();
    if (bgImageReset) bgImageReset->SetActive(false);
    // A missing options file leaves the switches as they are.
    AudioOptions::Load();
    if (GLB_Music::instance) Music_SetPlay(GLB_Music::instance->IsEnabled);
    if (GLB_AudioHandler::instance) Audio_SetStatus(GLB_AudioHandler::instance->AudioEnabled);
    // On the first start after launch the records service has not read its files yet and
    // answers false; later entries see the loaded records.
    if (imgRecords && GLB_Records::instance && GLB_Records::instance->HasUncollectedAchievement())
        imgRecords->color = engine::Color{0.0f, 255.0f, 0.0f, 1.0f};
}

// The main menu is the only scene that ensures all five services, the ad service included.
void WS_MenuMain::CheckAndGenerateGlobals() { GlobalsBootstrap::EnsureGlobals(_Globals, Service::AdManager); }

void WS_MenuMain::Music_SetPlay(bool play) {
    GLB_Music* music = GLB_Music::instance;
    if (!music) return;
    if (play)
        music->Music_OnPlay();
    else
        music->Music_OnStop();
    if (imgMusic) imgMusic->sprite = play ? MusicOn : MusicOff;
}

void WS_MenuMain::Audio_SetStatus(bool enabled) {
    if (GLB_AudioHandler::instance) GLB_AudioHandler::instance->AudioEnabled = enabled;
    if (imgSound) imgSound->sprite = enabled ? SoundOn : SoundOff;
}

void WS_MenuMain::On_StartGame() {
    if (GLB_AudioHandler::instance) GLB_AudioHandler::instance->Audio_BtnClick();
    if (SceneChanger) SceneChanger->FadeToScene(_Mix::scene_GamePlay);
}

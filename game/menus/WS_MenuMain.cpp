#include "game/menus/WS_MenuMain.h"

#include <string>

#include "engine/app/App.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioOptions.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/audio/GLB_Music.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/core/_Mix.h"
#include "game/menus/AS_SceneChanger.h"
#include "game/menus/MenuActions.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/GLB_Records.h"
#include "game/replay/FlightRecordFile.h"

void WS_MenuMain::Start() {
    CheckAndGenerateGlobals();
    if (bgImageReset) bgImageReset->SetActive(false);
    // A missing options file leaves the switches as they are.
    AudioOptions::Load();
    if (GLB_Music::instance) Music_SetPlay(GLB_Music::instance->IsEnabled);
    if (GLB_AudioHandler::instance) {
        Audio_SetStatus(GLB_AudioHandler::instance->AudioEnabled);
        ShowVibration(GLB_AudioHandler::instance->CanVibrate);
    }
    // On the first start after launch the records service has not read its files yet and
    // answers false; later entries see the loaded records.
    if (imgRecords && GLB_Records::instance && GLB_Records::instance->HasUncollectedAchievement())
        imgRecords->color = engine::Color{0.0f, 255.0f, 0.0f, 1.0f};
    ShowRewardBadge();
    ShowProgress();
}

void WS_MenuMain::Update() {
    // On the first start the best height and any waiting reward arrive once the records service
    // has read its files.
    if (!bestHeightShown_) {
        ShowProgress();
        ShowRewardBadge();
    }
}

void WS_MenuMain::DumpFields(engine::FieldWriter& w) const {
    if (gobjRewardBadge) w.Field("gobjRewardBadge", gobjRewardBadge->activeSelf());
}

void WS_MenuMain::ShowRewardBadge() {
    if (!gobjRewardBadge) return;
    const bool waiting = GLB_Records::instance && GLB_Records::instance->HasUncollectedAchievement();
    if (gobjRewardBadge->activeSelf() != waiting) gobjRewardBadge->SetActive(waiting);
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

void WS_MenuMain::ShowVibration(bool on) {
    if (imgVibration) imgVibration->sprite = on ? VibrationOn : VibrationOff;
}

void WS_MenuMain::ShowProgress() {
    if (txtTotalCoins && GLB_PlayerInfo::instance)
        txtTotalCoins->text = std::to_string(GLB_PlayerInfo::instance->TotalCoins);
    GLB_Records* records = GLB_Records::instance;
    bestHeightShown_ = records && records->RecordsLoaded;
    if (txtBestHeight) txtBestHeight->text = std::to_string(bestHeightShown_ ? records->MaxHightReached : 0);
}

void WS_MenuMain::On_StartGame() {
    MenuActions::Click();
    MenuActions::FadeTo(SceneChanger, _Mix::scene_GamePlay);
}

void WS_MenuMain::On_UpgradeMenu() {
    MenuActions::Click();
    MenuActions::FadeTo(SceneChanger, _Mix::scene_MenuUpgrade);
}

void WS_MenuMain::OnClick_Records() {
    MenuActions::Click();
    MenuActions::FadeTo(SceneChanger, _Mix::scene_MenuRecords);
}

void WS_MenuMain::On_ExitGame() {
    MenuActions::Click();
    engine::LogInfo("exit pressed: quitting");
    engine::App::Quit();
}

void WS_MenuMain::On_ResetGame() {
    MenuActions::Click();
    if (bgImageReset) bgImageReset->SetActive(true);
}

void WS_MenuMain::On_Reset_YES() {
    MenuActions::Click();
    // Only a confirmation that is showing resets anything.
    if (!bgImageReset || !bgImageReset->activeSelf()) return;
    if (GLB_PlayerInfo* profile = GLB_PlayerInfo::instance) {
        profile->InitPlayerInfo();
        profile->SavePlayer();
    }
    if (GLB_Records::instance) GLB_Records::instance->RestartAll();
    // The best flight's record and its ghost go with the records.
    FlightRecordFile::Remove();
    bgImageReset->SetActive(false);
    // The tint of the records button waits for the next start; the totals show what is left.
    ShowProgress();
}

void WS_MenuMain::On_Reset_NO() {
    MenuActions::Click();
    if (bgImageReset) bgImageReset->SetActive(false);
}

void WS_MenuMain::On_Music_Manage() {
    MenuActions::Click();
    if (GLB_Music::instance) Music_SetPlay(!GLB_Music::instance->Music_IsPlaying());
    AudioOptions::Save();
}

void WS_MenuMain::On_Audio_Manage() {
    // The click sounds before the switch changes: turning sound off still clicks.
    MenuActions::Click();
    if (GLB_AudioHandler::instance) Audio_SetStatus(!GLB_AudioHandler::instance->AudioEnabled);
    AudioOptions::Save();
}

void WS_MenuMain::On_Vibration_Manage() {
    MenuActions::Click();
    GLB_AudioHandler* audio = GLB_AudioHandler::instance;
    if (!audio) return;
    audio->SetCanVibrate(!audio->CanVibrate);  // writes the options file
    ShowVibration(audio->CanVibrate);
}

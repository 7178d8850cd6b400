#include "game/flight_ui/GP_MenuControl.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ads/GLB_AdManager.h"
#include "game/core/_Mix.h"
#include "game/menus/AS_SceneChanger.h"
#include "game/progression/GLB_PlayerInfo.h"

namespace {
void HideBanner() {
    if (GLB_AdManager::instance) GLB_AdManager::instance->HideBanner();
}
}  // namespace

void GP_MenuControl::OnClick_Restart() {
    if (engine::Random::Range(0, 100) < kRocketWithAdBelow) {
        if (GLB_PlayerInfo::instance) GLB_PlayerInfo::instance->rocketWithAd = true;
    } else {
        HideBanner();
    }
    Leave(_Mix::scene_GamePlay);
}

void GP_MenuControl::OnClick_MainMenu() {
    HideBanner();
    Leave(_Mix::scene_MenuMain);
}

void GP_MenuControl::OnClick_Upgrade() {
    HideBanner();
    Leave(_Mix::scene_MenuUpgrade);
}

// A button pressed while paused still fades (the fade runs on game time), and the next scene
// starts with normal time.
void GP_MenuControl::Leave(int sceneIndex) {
    engine::Time::timeScale = 1.0f;
    if (sceneChanger) sceneChanger->FadeToScene(sceneIndex);
}

#include "game/flight_ui/GP_AutoPause.h"

#include "engine/core/GameObject.h"
#include "engine/platform/AppFocus.h"
#include "game/flight/RocketMovement.h"
#include "game/flight_ui/GP_PauseMenu.h"
#include "game/menus/AS_SceneChanger.h"
#include "game/replay/FlightSession.h"

void GP_AutoPause::Start() { seenLosses_ = engine::AppFocus::lossCount(); }

void GP_AutoPause::Update() {
    const unsigned long long losses = engine::AppFocus::lossCount();
    if (losses == seenLosses_) return;
    seenLosses_ = losses;
    // Only a flight still under way: an ended one has nothing left to stop, a paused one stays
    // paused (the pause button would resume it), and one being left is let go.
    if (!pauseMenu || !rocket || !rocket->gameObject().activeInHierarchy() || GP_PauseMenu::GameIsPaused) return;
    if (sceneChanger && sceneChanger->IsLeaving()) return;
    // A replay has no pause: nothing in it could resume it but its way out.
    if (FlightSession::Replaying()) return;
    pauseMenu->OnClick_Pause();
}

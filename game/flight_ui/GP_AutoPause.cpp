#include "game/flight_ui/GP_AutoPause.h"

#include "engine/core/GameObject.h"
#include "engine/platform/AppFocus.h"
#include "game/flight/RocketMovement.h"
#include "game/flight_ui/GP_PauseMenu.h"

void GP_AutoPause::Start() { seenLosses_ = engine::AppFocus::lossCount(); }

void GP_AutoPause::Update() {
    const unsigned long long losses = engine::AppFocus::lossCount();
    if (losses == seenLosses_) return;
    seenLosses_ = losses;
    // Only a flight still under way: an ended one has nothing left to stop, and a paused one
    // stays paused (the pause button would resume it).
    if (!pauseMenu || !rocket || !rocket->gameObject().activeInHierarchy() || GP_PauseMenu::GameIsPaused) return;
    pauseMenu->OnClick_Pause();
}

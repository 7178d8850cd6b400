#pragma once
// Pauses a running flight, as the pause button does, when the player looks away: the window
// loses the focus or the application goes to the background. It never resumes by itself.
#include "engine/core/Component.h"

class GP_PauseMenu;
class RocketMovement;

class GP_AutoPause : public engine::Component {
public:
    SKY_COMPONENT(GP_AutoPause)

    GP_PauseMenu* pauseMenu = nullptr;
    RocketMovement* rocket = nullptr;  // its object goes when the flight ends

    void Start() override;
    void Update() override;

private:
    unsigned long long seenLosses_ = 0;
};

#pragma once
// Pauses a running flight, as the pause button does, when the player looks away: the window
// loses the focus or the application goes to the background. It never resumes by itself, and it
// leaves alone a flight that is already fading out to another scene: a pause there would stop the
// fade (it runs on game time) until the player came back to resume a flight they had left.
#include "engine/core/Component.h"

class AS_SceneChanger;
class GP_PauseMenu;
class RocketMovement;

class GP_AutoPause : public engine::Component {
public:
    SKY_COMPONENT(GP_AutoPause)

    GP_PauseMenu* pauseMenu = nullptr;
    RocketMovement* rocket = nullptr;  // its object goes when the flight ends
    AS_SceneChanger* sceneChanger = nullptr;

    void Start() override;
    void Update() override;

private:
    unsigned long long seenLosses_ = 0;
};

#pragma once
// The three buttons that leave a flight: a new flight, the main menu, the upgrade menu. Each
// restores normal time first and goes through the scene changer's fade. None plays a click.
#include "engine/core/Component.h"

class AS_SceneChanger;

class GP_MenuControl : public engine::Component {
public:
    SKY_COMPONENT(GP_MenuControl)

    AS_SceneChanger* sceneChanger = nullptr;

    // 36 restarts in 100 start the next flight lower (rocketWithAd); the radar stays on the rocket.
    void OnClick_Restart();
    void OnClick_MainMenu();
    void OnClick_Upgrade();

    // The draw's threshold: a draw from [0, 100) below it sets rocketWithAd.
    static constexpr int kRocketWithAdBelow = 36;

private:
    void Leave(int sceneIndex);
};

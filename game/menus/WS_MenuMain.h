#pragma once
// The main menu's controller: creates the global services on launch and starts a flight.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"

class WS_MenuMain : public engine::Component {
public:
    SKY_COMPONENT(WS_MenuMain)

    std::vector<engine::ObjectTemplate> _Globals;

    void Start() override;

    void On_StartGame();

private:
    void CheckAndGenerateGlobals();
};

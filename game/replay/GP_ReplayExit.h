#pragma once
// The way out of a replay, at any moment: its exit icon, Escape or the back button.
#include "engine/core/Component.h"

class AS_SceneChanger;

class GP_ReplayExit : public engine::Component {
public:
    SKY_COMPONENT(GP_ReplayExit)

    AS_SceneChanger* SceneChanger = nullptr;

    void OnClick_Exit();
};

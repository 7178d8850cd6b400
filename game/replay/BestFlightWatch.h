#pragma once
// The records screen's WATCH button: replays the kept best flight, then comes back here. It
// shows only while there is a best flight to watch.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
class AS_SceneChanger;

class BestFlightWatch : public engine::Component {
public:
    SKY_COMPONENT(BestFlightWatch)

    AS_SceneChanger* SceneChanger = nullptr;
    engine::GameObject* btnWatch = nullptr;

    void Start() override;
    void OnClick_Watch();
};

#pragma once
// The main menu's controller: creates the global services on launch, applies the saved music
// and sound options, marks the records button when a reward waits, and starts a flight.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/core/GlobalsBootstrap.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class AS_SceneChanger;

class WS_MenuMain : public engine::Component {
public:
    SKY_COMPONENT(WS_MenuMain)

    std::vector<GlobalsBootstrap::ServiceTemplate> _Globals;
    AS_SceneChanger* SceneChanger = nullptr;
    engine::Image* imgMusic = nullptr;
    engine::Sprite MusicOn;
    engine::Sprite MusicOff;
    engine::Image* imgSound = nullptr;
    engine::Sprite SoundOn;
    engine::Sprite SoundOff;
    engine::Image* imgRecords = nullptr;
    engine::GameObject* bgImageReset = nullptr;

    void Start() override;

    void On_StartGame();

private:
    void CheckAndGenerateGlobals();
    void Music_SetPlay(bool play);
    void Audio_SetStatus(bool enabled);
};

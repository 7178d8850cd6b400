#pragma once
// The main menu's controller: creates the global services on launch, applies the saved music,
// sound and vibration switches, marks the records button when a reward waits, shows the coins
// and the best height, and offers start, upgrades, records, the three switches, the reset of
// all progress behind a confirmation, and exit.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/core/GlobalsBootstrap.h"

namespace engine {
class GameObject;
class Image;
class Text;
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
    // A badge on the records button's corner while a reward waits there to be collected.
    engine::GameObject* gobjRewardBadge = nullptr;
    engine::GameObject* bgImageReset = nullptr;
    // The vibration switch beside the other two, and what a returning player sees at once.
    engine::Image* imgVibration = nullptr;
    engine::Sprite VibrationOn;
    engine::Sprite VibrationOff;
    engine::Text* txtTotalCoins = nullptr;
    engine::Text* txtBestHeight = nullptr;

    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    void On_StartGame();
    void On_UpgradeMenu();
    void OnClick_Records();
    void On_ExitGame();
    void On_ResetGame();
    void On_Reset_YES();
    void On_Reset_NO();
    void On_Music_Manage();
    void On_Audio_Manage();
    void On_Vibration_Manage();

private:
    void CheckAndGenerateGlobals();
    void Music_SetPlay(bool play);
    void Audio_SetStatus(bool enabled);
    void ShowVibration(bool on);
    void ShowProgress();
    void ShowRewardBadge();

    bool bestHeightShown_ = false;  // the records had been read when the best height was shown
};

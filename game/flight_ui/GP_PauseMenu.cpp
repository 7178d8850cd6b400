#include "game/flight_ui/GP_PauseMenu.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/menus/AS_SceneChanger.h"

void GP_PauseMenu::Start() {
    // The panel is active when the scene loads and hides itself here. A pause left over from
    // the scene before (a button that leaves while paused) does not carry into this flight.
    gameObject().SetActive(false);
    GameIsPaused = false;
}

void GP_PauseMenu::UpdateHeight(std::int32_t height) {
    if (txtPG_Height) txtPG_Height->text = std::to_string(height);
}

void GP_PauseMenu::UpdateCoins(std::int32_t coins) {
    if (txtPG_Coins) txtPG_Coins->text = std::to_string(coins);
}

void GP_PauseMenu::OnClick_Pause() {
    if (GameIsPaused)
        Resume();
    else if (!sceneChanger || !sceneChanger->IsLeaving())
        Pause();
}

void GP_PauseMenu::OnClick_Resume() { Resume(); }

void GP_PauseMenu::Pause() {
    gameObject().SetActive(true);
    engine::Time::timeScale = 0.0f;
    GameIsPaused = true;
}

void GP_PauseMenu::Resume() {
    gameObject().SetActive(false);
    engine::Time::timeScale = 1.0f;
    GameIsPaused = false;
}

void GP_PauseMenu::DumpFields(engine::FieldWriter& w) const {
    w.Field("GameIsPaused", GameIsPaused);
    // The texts dump as what they show.
    if (txtPG_Height) w.Field("txtPG_Height", txtPG_Height->text);
    if (txtPG_Coins) w.Field("txtPG_Coins", txtPG_Coins->text);
}

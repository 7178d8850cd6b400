#pragma once
// The pause panel: the pause button toggles it, and while it shows the game's time stands still.
// It shows the flight's greatest height so far and the coins earned, both kept current while it
// is hidden. The music plays on.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Text;
}
class AS_SceneChanger;

class GP_PauseMenu : public engine::Component {
public:
    SKY_COMPONENT(GP_PauseMenu)

    // Kept across scene loads; a flight clears it at its start, so its first press pauses.
    static inline bool GameIsPaused = false;

    engine::Text* txtPG_Height = nullptr;
    engine::Text* txtPG_Coins = nullptr;
    // A flight on its way out is not paused again: the fade runs on game time and would stand
    // still until the player resumed a flight they had already left.
    AS_SceneChanger* sceneChanger = nullptr;

    void Start() override;
    void DumpFields(engine::FieldWriter& w) const override;

    void UpdateHeight(std::int32_t height);
    void UpdateCoins(std::int32_t coins);
    void OnClick_Pause();
    void OnClick_Resume();
    void SetCounterValues() {}

private:
    void Pause();
    void Resume();
};

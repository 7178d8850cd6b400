#pragma once
// The coin store: the player's coins counted up in a third of a second, and the way back to the
// upgrade menu. Its advertisement button is hidden at the start and nothing shows it again.
#include <vector>

#include "engine/core/Component.h"
#include "game/core/GlobalsBootstrap.h"

namespace engine {
class GameObject;
class RichTextLabel;
}  // namespace engine
class AS_SceneChanger;
class GLB_PlayerInfo;

class WS_MenuStore : public engine::Component {
public:
    SKY_COMPONENT(WS_MenuStore)

    std::vector<GlobalsBootstrap::ServiceTemplate> _Globals;
    AS_SceneChanger* sceneChanger = nullptr;
    engine::RichTextLabel* txtTotalCoins = nullptr;
    engine::GameObject* gobjBtnAdvertisement = nullptr;
    const float animationTime = 3.0f;
    float desiredNumber = 0.0f;
    float initialNumber = 0.0f;
    float currentNumber = 0.0f;

    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    void menu_BackMenu();

private:
    void CheckAndGenerateGlobals();

    GLB_PlayerInfo* _PlayerInfo = nullptr;
};

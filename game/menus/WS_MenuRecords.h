#pragma once
// The records menu: a tab of the six best figures, and a tab of every goal of the six goal
// ladders with its state and a collect button. Collecting a reached goal pays its reward into the
// profile and marks it collected, both saved at once. Leaves for the main menu.
#include <cstdint>
#include <span>
#include <string>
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
class CoinBurst;
class GLB_Records;

class WS_MenuRecords : public engine::Component {
public:
    SKY_COMPONENT(WS_MenuRecords)

    std::vector<GlobalsBootstrap::ServiceTemplate> _Globals;
    AS_SceneChanger* SceneChanger = nullptr;
    engine::GameObject* pnlAchievements = nullptr;
    engine::GameObject* pnlTopScores = nullptr;
    // The coins owned, so a collected reward is seen arriving: its coins fly there and it pops.
    engine::Text* txtTotalCoins = nullptr;
    CoinBurst* coinBurst = nullptr;
    engine::Image* imgBtnAchievements = nullptr;
    engine::Image* imgBtnTopScore = nullptr;
    engine::Sprite imgBtnTabActive;
    engine::Sprite imgBtnTabInactive;
    engine::Text* txtTopHeight = nullptr;
    engine::Text* txtTopAlive = nullptr;
    engine::Text* txtTopEnemyDestroyed = nullptr;
    engine::Text* txtTopDamageReceived = nullptr;
    engine::Text* txtTopRepaired = nullptr;
    engine::Text* txtTopBonusesCollected = nullptr;
    // Per ladder, one element per goal: its status text, the text on its collect button, and
    // the collect button's object.
    std::vector<engine::Text*> txtHeightIsAchieved, txtHeightCollect;
    std::vector<engine::GameObject*> btnHeight;
    std::vector<engine::Text*> txtAliveIsAchieved, txtAliveCollect;
    std::vector<engine::GameObject*> btnAlive;
    std::vector<engine::Text*> txtDestroyIsAchieved, txtDestroyCollect;
    std::vector<engine::GameObject*> btnDestroy;
    std::vector<engine::Text*> txtRecieveIsAchieved, txtRecieveCollect;
    std::vector<engine::GameObject*> btnReceive;
    std::vector<engine::Text*> txtRepairIsAchieved, txtRepairCollect;
    std::vector<engine::GameObject*> btnRepair;
    std::vector<engine::Text*> txtBonusCollectIsAchieved, txtBonusCollectCollect;
    std::vector<engine::GameObject*> btnBonusCollect;

    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    void OnClick_Achievements();
    void OnClick_TopRecords();
    // "13" collects the third goal of group 1 (height); anything that names no reached,
    // uncollected goal changes nothing.
    void OnClick_Collect(const std::string& block);
    void OnClick_Back();

    static std::string GetTimeFromSec(std::int32_t seconds);
    static std::int32_t GetReward(std::int32_t state);

    // The rows of each group's goals, in category order (that of GLB_Records::Ladders): its status
    // texts, its button texts and its buttons.
    struct GroupRows {
        std::vector<engine::Text*> WS_MenuRecords::*status;
        std::vector<engine::Text*> WS_MenuRecords::*buttonText;
        std::vector<engine::GameObject*> WS_MenuRecords::*button;
    };
    static std::span<const GroupRows> Groups();

private:
    void CheckAndGenerateGlobals();
    void ShowTopRecords();
    void BtnsSet();
    void SetSingleObject(bool isCollected, bool isAchived, std::int32_t reward, engine::Text* txtIsAchived,
                         engine::Text* txtBtn, engine::GameObject* btnObj);
    void OnGroup(int group, std::int32_t block);
    void OnGroup_1(std::int32_t block) { OnGroup(1, block); }
    void OnGroup_2(std::int32_t block) { OnGroup(2, block); }
    void OnGroup_3(std::int32_t block) { OnGroup(3, block); }
    void OnGroup_4(std::int32_t block) { OnGroup(4, block); }
    void OnGroup_5(std::int32_t block) { OnGroup(5, block); }
    void OnGroup_6(std::int32_t block) { OnGroup(6, block); }
    void AddPlayerCoins(std::int32_t coins);
    void ShowTotalCoins();
    void SetBtnCollected(engine::Text* txtIsAchieved, engine::GameObject* btnCollected);

    GLB_Records* _Records = nullptr;
    bool shownLoaded_ = false;  // the rows show the records as read from the files
};

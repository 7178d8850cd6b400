#include "game/menus/WS_MenuRecords.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/core/_Mix.h"
#include "game/menus/AS_SceneChanger.h"
#include "game/menus/CoinBurst.h"
#include "game/menus/MenuActions.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/GLB_Records.h"
#include "game/progression/SLM_Achievements.h"

namespace {

// The rows of each group of the achievements tab, in category order: the records service's
// ladders (GLB_Records::Ladders) hold the record, the goals and the flags of the same category.
using M = WS_MenuRecords;
using GroupRows = M::GroupRows;
// clang-format off
constexpr std::array<GroupRows, 6> kGroups = {{
    {&M::txtHeightIsAchieved,       &M::txtHeightCollect,       &M::btnHeight},
    {&M::txtAliveIsAchieved,        &M::txtAliveCollect,        &M::btnAlive},
    {&M::txtDestroyIsAchieved,      &M::txtDestroyCollect,      &M::btnDestroy},
    {&M::txtRecieveIsAchieved,      &M::txtRecieveCollect,      &M::btnReceive},
    {&M::txtRepairIsAchieved,       &M::txtRepairCollect,       &M::btnRepair},
    {&M::txtBonusCollectIsAchieved, &M::txtBonusCollectCollect, &M::btnBonusCollect},
}};
constexpr std::array<std::int32_t, 8> kRewards = {500, 1000, 2000, 3000, 5000, 10000, 15000, 20000};
// clang-format on

const engine::Color kCollectedColor{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kReachedColor{1.0f, 0.929f, 0.101f, 1.0f};
const engine::Color kUnreachedColor{0.8f, 0.8f, 0.8f, 1.0f};

template <class T>
T At(const std::vector<T>& v, size_t i) {
    return i < v.size() ? v[i] : T{};
}

}  // namespace

std::span<const WS_MenuRecords::GroupRows> WS_MenuRecords::Groups() { return kGroups; }

void WS_MenuRecords::Start() {
    CheckAndGenerateGlobals();
    _Records = GLB_Records::instance;
    ShowTopRecords();
    OnClick_Achievements();
    BtnsSet();
    shownLoaded_ = _Records && _Records->RecordsLoaded;
    ShowTotalCoins();
}

void WS_MenuRecords::ShowTotalCoins() {
    if (txtTotalCoins && GLB_PlayerInfo::instance)
        txtTotalCoins->text = std::to_string(GLB_PlayerInfo::instance->TotalCoins);
}

void WS_MenuRecords::Update() {
    // Only when this menu created the records service itself (never in a run that began at the
    // main menu) do its files arrive after the start: the rows then catch up once.
    if (shownLoaded_ || !_Records || !_Records->RecordsLoaded) return;
    shownLoaded_ = true;
    ShowTopRecords();
    BtnsSet();
}

void WS_MenuRecords::CheckAndGenerateGlobals() { GlobalsBootstrap::EnsureGlobals(_Globals, Service::Records); }

void WS_MenuRecords::ShowTopRecords() {
    if (!_Records) return;
    auto set = [](engine::Text* t, const std::string& s) {
        if (t) t->text = s;
    };
    set(txtTopHeight, std::to_string(_Records->MaxHightReached));
    set(txtTopAlive, GetTimeFromSec(_Records->LongestTimeAlive));
    set(txtTopEnemyDestroyed, std::to_string(_Records->MostEnemyDestroyed));
    set(txtTopDamageReceived, std::to_string(_Records->MostDmgReceived));
    set(txtTopRepaired, std::to_string(_Records->MostDmgRepaired));
    set(txtTopBonusesCollected, std::to_string(_Records->MostBonusesCollected));
}

void WS_MenuRecords::OnClick_Achievements() {
    if (pnlTopScores) pnlTopScores->SetActive(false);
    if (imgBtnAchievements) imgBtnAchievements->sprite = imgBtnTabActive;
    if (imgBtnTopScore) imgBtnTopScore->sprite = imgBtnTabInactive;
}

void WS_MenuRecords::OnClick_TopRecords() {
    if (pnlTopScores) pnlTopScores->SetActive(true);
    if (imgBtnAchievements) imgBtnAchievements->sprite = imgBtnTabInactive;
    if (imgBtnTopScore) imgBtnTopScore->sprite = imgBtnTabActive;
}

std::string WS_MenuRecords::GetTimeFromSec(std::int32_t seconds) {
    // Whole minutes and the seconds left, as "m:ss" (the minutes unpadded, so 3600 gives 60:00).
    std::int32_t minutes = seconds / 60, rest = seconds % 60;
    char buf[32];
    if (rest < 0)
        std::snprintf(buf, sizeof buf, "%d:-%02d", minutes, -rest);
    else
        std::snprintf(buf, sizeof buf, "%d:%02d", minutes, rest);
    return buf;
}

std::int32_t WS_MenuRecords::GetReward(std::int32_t state) {
    if (state >= 1 && state <= 8) return kRewards[static_cast<size_t>(state - 1)];
    return 100;
}

void WS_MenuRecords::BtnsSet() {
    if (!_Records) return;
    const auto ladders = GLB_Records::Ladders();
    for (size_t g = 0; g < kGroups.size() && g < ladders.size(); ++g) {
        const GroupRows& rows = kGroups[g];
        const std::vector<engine::Text*>& buttonTexts = this->*rows.buttonText;
        const std::vector<std::int32_t>& goals = _Records->*ladders[g].goal;
        const std::vector<bool>& flags = _Records->*ladders[g].collected;
        const std::int32_t record = _Records->*ladders[g].record;
        for (size_t i = 0; i < buttonTexts.size(); ++i) {
            // A ladder not read yet (empty) shows its rows as not reached.
            bool collected = i < flags.size() && flags[i];
            bool reached = i < goals.size() && record >= goals[i];
            SetSingleObject(collected, reached, GetReward(static_cast<std::int32_t>(i)), At(this->*rows.status, i),
                            buttonTexts[i], At(this->*rows.button, i));
        }
    }
}

void WS_MenuRecords::SetSingleObject(bool isCollected, bool isAchived, std::int32_t reward, engine::Text* txtIsAchived,
                                     engine::Text* txtBtn, engine::GameObject* btnObj) {
    if (isCollected) {
        SetBtnCollected(txtIsAchived, btnObj);
        return;
    }
    engine::Button* button = btnObj ? btnObj->GetComponent<engine::Button>() : nullptr;
    if (txtBtn) txtBtn->text = "Collect +" + std::to_string(reward);
    if (txtIsAchived) {
        txtIsAchived->color = isAchived ? kReachedColor : kUnreachedColor;
        txtIsAchived->text = isAchived ? "Achived - collect reward" : "Not achived";
    }
    if (!button) return;
    // Only the normal tint changes; the button's other colours stay as the scene set them.
    button->SetEnabled(isAchived);
    button->colors.normalColor = isAchived ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0.4f};
}

void WS_MenuRecords::OnClick_Collect(const std::string& block) {
    // Two characters: the group "1" to "6", then the goal counted from 1.
    if (block.size() != 2) return;
    char goal = block[1];
    if (goal < '0' || goal > '9') return;
    std::int32_t position = (goal - '0') - 1;
    char group = block[0];
    switch (group) {
        case '1': OnGroup_1(position); break;
        case '2': OnGroup_2(position); break;
        case '3': OnGroup_3(position); break;
        case '4': OnGroup_4(position); break;
        case '5': OnGroup_5(position); break;
        case '6': OnGroup_6(position); break;
        default: break;
    }
}

void WS_MenuRecords::OnGroup(int group, std::int32_t block) {
    const auto ladders = GLB_Records::Ladders();
    if (!_Records || group < 1 || static_cast<size_t>(group) > std::min(ladders.size(), kGroups.size())) return;
    const GLB_Records::Ladder& ladder = ladders[static_cast<size_t>(group - 1)];
    const GroupRows& rows = kGroups[static_cast<size_t>(group - 1)];
    const std::int32_t record = _Records->*ladder.record;
    const std::vector<std::int32_t>& goals = _Records->*ladder.goal;
    std::vector<bool>& flags = _Records->*ladder.collected;
    // A goal the ladder does not have (a string naming goal 0 or one past its end) is no goal.
    const bool exists =
        block >= 0 && static_cast<size_t>(block) < goals.size() && static_cast<size_t>(block) < flags.size();
    if (group == 2)
        engine::LogInfo("time alive record %d, goal %d, block %d", record,
                        exists ? goals[static_cast<size_t>(block)] : -1, block);
    if (!exists) return;
    const size_t at = static_cast<size_t>(block);
    if (flags[at] || record < goals[at]) return;
    // The collected flag is saved before the coins: a game killed between the two writes loses
    // this one reward's coins at worst, and can never pay the same reward twice.
    flags[at] = true;
    SLM_Achievements::SaveAchievements();
    // The coins leave from the button, before it goes.
    if (engine::GameObject* button = At(this->*rows.button, at); button && coinBurst) coinBurst->Earned(*button);
    SetBtnCollected(At(this->*rows.status, at), At(this->*rows.button, at));
    AddPlayerCoins(GetReward(block));
    ShowTotalCoins();
}

void WS_MenuRecords::AddPlayerCoins(std::int32_t coins) {
    GLB_PlayerInfo* profile = GLB_PlayerInfo::instance;
    if (!profile) return;
    profile->Add_TotalCoins(coins);
    profile->SavePlayer();
}

void WS_MenuRecords::SetBtnCollected(engine::Text* txtIsAchieved, engine::GameObject* btnCollected) {
    if (txtIsAchieved) {
        txtIsAchieved->color = kCollectedColor;
        txtIsAchieved->text = "Collected";
    }
    if (btnCollected) btnCollected->SetActive(false);
}

void WS_MenuRecords::OnClick_Back() {
    // The fade is asked for first, then the click sounds.
    MenuActions::FadeTo(SceneChanger, _Mix::scene_MenuMain);
    MenuActions::Click();
}

void WS_MenuRecords::DumpFields(engine::FieldWriter& w) const {
    w.Field("topRecordsOpen", pnlTopScores && pnlTopScores->activeSelf());
}

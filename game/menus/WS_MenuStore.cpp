/*
 * Counts the coin label from zero towards the player's total, one step a frame, and leads back to
 * the upgrade menu. Start reads the total once and sets the three numbers that Update hands to
 * CoinCounter, which moves the count on.
 */
#include "game/menus/WS_MenuStore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RichTextLabel.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/core/CoinCounter.h"
#include "game/core/GlobalsBootstrap.h"
#include "game/core/_Mix.h"
#include "game/menus/AS_SceneChanger.h"
#include "game/menus/MenuActions.h"
#include "game/progression/GLB_PlayerInfo.h"

void WS_MenuStore::Start() {
    // Comes before the profile lookup, so that a service created here can be found by it.
    CheckAndGenerateGlobals();
    _PlayerInfo = GLB_PlayerInfo::instance;
    currentNumber = 0.0f;
    initialNumber = 0.0f;
    // Without a profile the target stays 0, equal to the starting number, so there is nothing to
    // count.
    desiredNumber = _PlayerInfo ? static_cast<float>(_PlayerInfo->TotalCoins) : 0.0f;
    if (gobjBtnAdvertisement) gobjBtnAdvertisement->SetActive(false);
}

void WS_MenuStore::Update() {
    // Idle with nothing to count: the label keeps the text the scene gave it.
    if (!CoinCounter::Step(currentNumber, initialNumber, desiredNumber, animationTime, engine::Time::deltaTime)) return;
    if (txtTotalCoins) txtTotalCoins->text = CoinCounter::Format(currentNumber);
}

void WS_MenuStore::CheckAndGenerateGlobals() { GlobalsBootstrap::EnsureGlobals(_Globals, Service::Audio); }

void WS_MenuStore::menu_BackMenu() {
    MenuActions::Click();
    MenuActions::FadeTo(sceneChanger, _Mix::scene_MenuUpgrade);
}

void WS_MenuStore::DumpFields(engine::FieldWriter& w) const {
    w.Field("animationTime", animationTime);
    w.Field("desiredNumber", desiredNumber);
    w.Field("initialNumber", initialNumber);
    w.Field("currentNumber", currentNumber);
}

#include "game/flight_ui/GP_UIControl.h"

#include <algorithm>
#include <string>

#include "engine/app/AdsRequest.h"
#include "engine/app/AdsRewardedAd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "game/ads/AdConfig.h"
#include "game/ads/GLB_AdManager.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/flight/GP_Records.h"
#include "game/flight_ui/GP_PanelMenu.h"
#include "game/flight_ui/GP_PauseMenu.h"
#include "game/menus/CoinBurst.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/SLM_Player.h"

namespace {

constexpr float kEndPanelDelay = 1.0f;
constexpr std::int32_t kRewardBeforeOffer = 100;

// A bar is its image's own rectangle scaled across; the pivot at its left end keeps that end put.
void ScaleBar(engine::Image* bar, float ratio) {
    if (bar) bar->transform().SetLocalScale({std::max(ratio, 0.0f), 1.0f, 1.0f});
}

void SetActive(engine::GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace

GP_UIControl::GP_UIControl() = default;
GP_UIControl::~GP_UIControl() = default;

// The controller's start, which makes the offer, must come after this one (its object is made
// later in the scene), so the amount shown is the amount paid.
void GP_UIControl::Start() {
    CanvasEndGame = 0.0f;
    CoinsCollected = 0;
    CoinsTotal = 0;
    SetCanvasEndGame(false);
    SetActive(gobjAdThanks, false);
    m_Reward = kRewardBeforeOffer;
}

void GP_UIControl::Update() {
    if (CanvasEndGame <= 0.0f) return;
    // Game time: the delay stands still while the game is paused.
    CanvasEndGame -= engine::Time::deltaTime;
    if (CanvasEndGame <= 0.0f) {
        CanvasEndGame = 0.0f;
        SetCanvasEndGame(true);
    }
}

void GP_UIControl::UpdateHealthBar(float ratio) { ScaleBar(currentHealth, ratio); }

void GP_UIControl::UpdateFuelBar(float ratio) { ScaleBar(currentFuel, ratio); }

void GP_UIControl::UpdateMaxHeight(std::int32_t height) {
    if (txtHeight) txtHeight->text = std::to_string(height);
    if (csPauseGame) csPauseGame->UpdateHeight(height);
}

void GP_UIControl::UpdateCoinCollected(std::int32_t coins) {
    CoinsCollected = coins;
    if (csPauseGame) csPauseGame->UpdateCoins(coins);
}

void GP_UIControl::UpdateTotalCoins(std::int32_t totalCoins) { CoinsTotal = totalCoins; }

void GP_UIControl::EndGame(const GP_Records& csRecords) {
    if (csEndGame) {
        csEndGame->SetMaxHeight(csRecords.HighestReach);
        // The coin counter runs from the coins of the bonuses up to everything credited.
        csEndGame->SetCoins(CoinsCollected, CoinsTotal);
        csEndGame->SetEnemiesDestroyedt(csRecords.MostEnemyDestroyed);
        csEndGame->SetDmgTaken(csRecords.MostDamageReceived);
        csEndGame->SetDmgRepaired(csRecords.MostRepaired);
        csEndGame->SetCollectedBonuses(csRecords.BonusCoins + csRecords.BonusFuel + csRecords.BonusRepair);
    }
    CanvasEndGame = kEndPanelDelay;
}

void GP_UIControl::SetCanvasEndGame(bool setCanvas) {
    SetActive(pnlEndGame, setCanvas);
    SetActive(pnlAdvertisement, setCanvas);
    SetActive(gobjFlightHud, !setCanvas);
    SetActive(gobjPauseButton, !setCanvas);
    SetActive(gobjRadarPicture, !setCanvas);
    if (setCanvas && csEndGame) csEndGame->SetStartValues();
}

void GP_UIControl::ShowHighScore(bool show) {
    if (csEndGame) csEndGame->ShowHighScore(show);
}

void GP_UIControl::ShowAchievementUnlocked(bool show) {
    if (csEndGame) csEndGame->ShowAchievementUnlocked(show);
}

void GP_UIControl::SetAdvertisement(std::int32_t reward) {
    SetActive(pnlAdvertisement, false);
    m_Reward = reward * 2;
    if (txtAdvertisement)
        txtAdvertisement->text = "Watch an advertisement\nAnd get +" + std::to_string(m_Reward) + " free coins";
    if (GLB_AdManager::instance) GLB_AdManager::instance->videoRewardAmount = m_Reward;
}

void GP_UIControl::OnClick_Advertisement() {
    GLB_AdManager* ads = GLB_AdManager::instance;
    // After a failed load in this run (or without the ad service) the offer stays and does nothing.
    if (!ads || !ads->canshowRewardedVideoAds) return;
    rewardedAd = std::make_unique<engine::RewardedAd>(ads->RewardedUnit());
    engine::AdRequest::Builder request;
    if (ads->isTest) request.AddTestDevice(std::string(AdConfig::TestDeviceId()));
    rewardedAd->LoadAd(request.Build());
    // The layer answers on a later frame of the main loop, never inside LoadAd.
    rewardedAd->OnAdLoaded = [this] { HandleRewardedAdLoaded(); };
    rewardedAd->OnAdFailedToLoad = [this](const std::string&) { HandleRewardedAdFailedToLoad(); };
    rewardedAd->OnUserEarnedReward = [this](const std::string&, double) { HandleUserEarnedReward(); };
    rewardedAd->OnAdClosed = [this] { HandleRewardedAdClosed(); };
    adPaid_ = false;
    // One offer per flight, whatever comes of it.
    SetActive(pnlAdvertisement, false);
}

void GP_UIControl::HandleRewardedAdLoaded() {
    if (rewardedAd) rewardedAd->Show();
}

void GP_UIControl::HandleRewardedAdFailedToLoad() {
    if (GLB_AdManager::instance) GLB_AdManager::instance->canshowRewardedVideoAds = false;
    ShowAdOutcome("No video to show\nright now");
}

void GP_UIControl::HandleRewardedAdClosed() {
    if (!adPaid_) ShowAdOutcome("Video closed early:\nno coins this time");
}

void GP_UIControl::ShowAdOutcome(const std::string& text) {
    if (txtAdThanks) txtAdThanks->text = text;
    SetActive(gobjAdThanks, true);
}

void GP_UIControl::HandleUserEarnedReward() { GetAdReward(); }

void GP_UIControl::GetAdReward() {
    if (GLB_PlayerInfo* player = GLB_PlayerInfo::instance) {
        player->Add_TotalCoins(m_Reward);
        SLM_Player::SavePlayer(*player);
    }
    if (csEndGame) csEndGame->AddCoins(m_Reward);
    adPaid_ = true;
    ShowAdOutcome("Thanks for watching!\n+" + std::to_string(m_Reward) + " coins");
    if (coinBurst && gobjAdThanks) coinBurst->Earned(*gobjAdThanks);
    if (GLB_AudioHandler* audio = GLB_AudioHandler::instance) audio->PlayAudio(audio->AdFinished);
}

void GP_UIControl::DumpFields(engine::FieldWriter& w) const {
    // References dump as what they show: texts by their string, bars by their share, panels by
    // whether they are shown.
    if (pnlEndGame) w.Field("pnlEndGame", pnlEndGame->activeSelf());
    w.Field("CanvasEndGame", CanvasEndGame);
    if (txtHeight) w.Field("txtHeight", txtHeight->text);
    if (currentHealth) w.Field("currentHealth", currentHealth->transform().localScale().x);
    if (currentFuel) w.Field("currentFuel", currentFuel->transform().localScale().x);
    if (pnlAdvertisement) w.Field("pnlAdvertisement", pnlAdvertisement->activeSelf());
    if (txtAdvertisement) w.Field("txtAdvertisement", txtAdvertisement->text);
    if (gobjAdThanks) w.Field("gobjAdThanks", gobjAdThanks->activeSelf());
    w.Field("m_Reward", m_Reward);
    w.Field("CoinsCollected", CoinsCollected);
    w.Field("CoinsTotal", CoinsTotal);
}

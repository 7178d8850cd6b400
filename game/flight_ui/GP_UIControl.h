#pragma once
// The game-play scene's display: the health and fuel bars and the height during a flight, and
// after it the end-of-flight panel (one second later) with the tally, the two flags and the
// offer of a rewarded video for extra coins. It runs the whole video exchange with the ads
// layer: create, load, show, reward. Its inputs come from the game-play controller.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class RewardedAd;
class RichTextLabel;
class Text;
}  // namespace engine

class CoinBurst;
class GP_PanelMenu;
class GP_PauseMenu;
class GP_Records;

class GP_UIControl : public engine::Component {
public:
    SKY_COMPONENT(GP_UIControl)

    GP_UIControl();
    ~GP_UIControl() override;

    engine::GameObject* pnlEndGame = nullptr;
    GP_PanelMenu* csEndGame = nullptr;
    GP_PauseMenu* csPauseGame = nullptr;
    engine::RichTextLabel* txtHeight = nullptr;
    engine::Image* currentHealth = nullptr;  // shrinks towards its pivot, the bar's left end
    engine::Image* currentFuel = nullptr;
    engine::GameObject* pnlAdvertisement = nullptr;
    engine::Text* txtAdvertisement = nullptr;
    // The in-flight display (bars, height, pause button): it makes way for the end-of-flight
    // panel, which shows the flight's figures, and leaves no flight to pause.
    engine::GameObject* gobjFlightHud = nullptr;
    // The pause button stands above the pause panel's veil, so a second press resumes; it leaves
    // with the rest of the in-flight display.
    engine::GameObject* gobjPauseButton = nullptr;
    // The video's coins fly from the thanks to the tally's coin figure.
    CoinBurst* coinBurst = nullptr;
    // The radar's corner picture goes with it: after the flight it would sweep an empty dial
    // beside the panel's buttons.
    engine::GameObject* gobjRadarPicture = nullptr;
    // In the offer's place once a video has paid, so the player sees what it brought.
    engine::GameObject* gobjAdThanks = nullptr;
    engine::Text* txtAdThanks = nullptr;

    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    void UpdateHealthBar(float ratio);
    void UpdateFuelBar(float ratio);
    void UpdateMaxHeight(std::int32_t height);
    void UpdateCoinCollected(std::int32_t coins);
    void UpdateTotalCoins(std::int32_t totalCoins);
    void EndGame(const GP_Records& csRecords);
    void SetCanvasEndGame(bool setCanvas);
    void ShowHighScore(bool show);
    void ShowAchievementUnlocked(bool show);
    void SetAdvertisement(std::int32_t reward);
    void OnClick_Advertisement();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad();
    void HandleUserEarnedReward();
    // The video went without paying (closed early): its place says so instead of standing empty.
    void HandleRewardedAdClosed();

    // The coins the offer names and the video pays.
    std::int32_t reward() const { return m_Reward; }
    const engine::RewardedAd* currentAd() const { return rewardedAd.get(); }

private:
    void GetAdReward();
    // The plate where the offer stood, with a word on how the video went.
    void ShowAdOutcome(const std::string& text);

    float CanvasEndGame = 0.0f;
    std::int32_t m_Reward = 0;
    std::int32_t CoinsCollected = 0;
    std::int32_t CoinsTotal = 0;
    // Owned here: leaving the scene destroys the ad, and an answer that comes after is dropped.
    std::unique_ptr<engine::RewardedAd> rewardedAd;
    bool adPaid_ = false;
};

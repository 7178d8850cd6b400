#pragma once
// A rewarded video for one ad unit: load it, show it once it has loaded, and hear back through the
// events. Events arrive on the main loop (MobileAds::Pump), never inside LoadAd or Show, so
// handlers attached right after LoadAd still see every event. Destroying the ad drops its
// pending events; a handler may destroy the ad it is called for.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/AdsAdState.h"
#include "engine/app/AdsRequest.h"

namespace engine {

class RewardedAd {
public:
    explicit RewardedAd(std::string adUnitId);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return state_->loaded; }
    // Shows the loaded video full screen; does nothing (but log) when none is loaded.
    void Show();
    const std::string& adUnitId() const { return state_->adUnitId; }

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void(const std::string& type, double amount)> OnUserEarnedReward;
    // The video is gone from the screen, after the reward or without it.
    std::function<void()> OnAdClosed;

    // Runs the event's handler for the ad behind `state`, if that ad still exists.
    static void Dispatch(const std::shared_ptr<AdState>& state, AdEvent event, const std::string& message);

private:
    std::shared_ptr<AdState> state_;
};

}  // namespace engine

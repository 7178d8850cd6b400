#include "engine/app/AdsRewardedAd.h"

#include "engine/app/AdsMobileAds.h"
#include "engine/app/AdsStandIn.h"
#include "engine/core/Log.h"

namespace engine {

RewardedAd::RewardedAd(std::string adUnitId) : state_(std::make_shared<AdState>()) {
    state_->owner = this;
    state_->adUnitId = std::move(adUnitId);
}

// Pending loads and answers keep the state alive through their own pointers; the null owner tells
// them the ad is gone.
RewardedAd::~RewardedAd() { state_->owner = nullptr; }

void RewardedAd::LoadAd(const AdRequest& request) {
    if (state_->loading || state_->showing) {
        LogInfo("RewardedAd %s: LoadAd while %s, ignored", state_->adUnitId.c_str(),
                state_->loading ? "loading" : "showing");
        return;
    }
    // Reloading gives up a video that was ready, even if the new load then fails.
    state_->loaded = false;
    state_->loading = true;
    state_->testRequest = request.isTestRequest();
    MobileAds::StartLoad(state_);
}

void RewardedAd::Show() {
    if (!state_->loaded) {
        LogInfo("RewardedAd %s: Show without a loaded ad, ignored", state_->adUnitId.c_str());
        return;
    }
    // loaded stays true here, so Show can be tried again after the other video ends.
    if (AdsStandIn::IsShowing()) {
        LogInfo("RewardedAd %s: another video is showing, ignored", state_->adUnitId.c_str());
        return;
    }
    state_->loaded = false;  // one load, one showing
    state_->showing = true;
    AdsStandIn::Begin(state_, MobileAds::standInVideoLength());
}

void RewardedAd::Dispatch(const std::shared_ptr<AdState>& state, AdEvent event, const std::string& message) {
    RewardedAd* ad = state->owner;
    if (!ad) return;
    // Handlers are copied before the call: one may destroy the ad or replace its handlers.
    switch (event) {
        case AdEvent::Loaded: {
            // The flags change before the handler runs, so it can call Show at once.
            state->loading = false;
            state->loaded = true;
            if (auto fn = ad->OnAdLoaded) fn();
            break;
        }
        case AdEvent::FailedToLoad: {
            state->loading = false;
            state->loaded = false;
            if (auto fn = ad->OnAdFailedToLoad) fn(message);
            break;
        }
        // showing is still true until Closed follows, so a LoadAd from this handler is ignored.
        case AdEvent::EarnedReward: {
            if (auto fn = ad->OnUserEarnedReward) fn(AdsStandIn::kRewardType, AdsStandIn::kRewardAmount);
            break;
        }
        case AdEvent::Closed: {
            state->showing = false;
            if (auto fn = ad->OnAdClosed) fn();
            break;
        }
    }
}

}  // namespace engine

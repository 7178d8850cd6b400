#pragma once
// What the ads layer knows of one rewarded ad. Shared between the ad object and the parts of the
// layer that answer it later, so an answer for an ad that is gone is simply dropped.
#include <string>

namespace engine {

class RewardedAd;

enum class AdEvent { Loaded, FailedToLoad, EarnedReward, Closed };

struct AdState {
    RewardedAd* owner = nullptr;  // cleared when the ad object is destroyed
    std::string adUnitId;
    bool loading = false;
    bool loaded = false;  // ready to show; a shown ad must be loaded again
    bool showing = false;
    bool testRequest = false;
    bool closeEarly = false;  // the stand-in's viewer closes this video half-way (scripted runs)
};

}  // namespace engine

#include "engine/app/AdsMobileAds.h"

#include <algorithm>

#include "engine/app/AdsRewardedAd.h"
#include "engine/app/AdsStandIn.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void MobileAds::Initialize(std::function<void()> onComplete) {
    if (!initialized_) LogInfo("MobileAds: starting (desktop stand-in)");
    if (!onComplete) onComplete = [] {};
    deliveries_.push_back({nullptr, AdEvent::Loaded, {}, std::move(onComplete)});
}

void MobileAds::StartLoad(const std::shared_ptr<AdState>& ad) {
    std::string failure;
    const NextRequest what = nextRequest_;
    nextRequest_ = NextRequest::PlayToEnd;
    if (ad->adUnitId.empty())
        failure = "Invalid ad unit id";
    else if (standInFails_ || what == NextRequest::FailToLoad)
        failure = "No fill";
    ad->closeEarly = what == NextRequest::CloseEarly;
    loads_.push_back({ad, loadDelay_, std::move(failure)});
}

void MobileAds::Post(const std::shared_ptr<AdState>& ad, AdEvent event, std::string message) {
    deliveries_.push_back({ad, event, std::move(message), nullptr});
}

void MobileAds::Deliver() {
    // Answers posted by these handlers wait for the next round, so nothing runs inside its cause.
    std::vector<Delivery> batch;
    batch.swap(deliveries_);
    for (Delivery& d : batch) {
        if (!d.ad) {
            initialized_ = true;
            d.callback();
        } else {
            RewardedAd::Dispatch(d.ad, d.event, d.message);
        }
    }
}

void MobileAds::Pump(float realDeltaTime) {
    // A stall (a debugger, a dragged window) counts as one capped frame, as for the game clock.
    float dt = std::clamp(realDeltaTime, 0.0f, Time::maximumDeltaTime);

    std::vector<PendingLoad> done;
    for (auto it = loads_.begin(); it != loads_.end();) {
        it->remaining -= dt;
        if (!it->ad->owner) {
            it = loads_.erase(it);  // the ad object is gone
        } else if (it->remaining <= 0.0f) {
            done.push_back(std::move(*it));
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
    for (PendingLoad& l : done) {
        if (l.failure.empty())
            Post(l.ad, AdEvent::Loaded);
        else
            Post(l.ad, AdEvent::FailedToLoad, l.failure);
    }
    Deliver();

    // The video, after the loads: one shown from an OnAdLoaded handler takes this frame's input.
    AdsStandIn::Advance(dt);
    Deliver();
}

void MobileAds::Reset() {
    for (PendingLoad& l : loads_) l.ad->loading = false;
    for (Delivery& d : deliveries_)
        if (d.ad) d.ad->loading = false;
    loads_.clear();
    deliveries_.clear();
    AdsStandIn::Cancel();
    initialized_ = false;
    standInFails_ = false;
    nextRequest_ = NextRequest::PlayToEnd;
    loadDelay_ = kDefaultLoadDelay;
    videoLength_ = kDefaultVideoLength;
}

}  // namespace engine

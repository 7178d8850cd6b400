#pragma once
// Start-up of the ads SDK, the loading of ads, and the queue that hands every answer of the
// layer to the game on the main loop.
//
// Pump runs once per frame, after the platform events are read and before the world's frame.
// It counts on real (unscaled) time, so ads load and play while the game is paused; the
// scripted driver passes its virtual frame time, which keeps runs reproducible.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AdsAdState.h"

namespace engine {

class MobileAds {
public:
    // The callback runs on a later Pump. Calling again calls back again but starts nothing new.
    static void Initialize(std::function<void()> onComplete);
    static bool isInitialized() { return initialized_; }

    static void Pump(float realDeltaTime);

    // --- the desktop stand-in ---
    // What the next rewarded request does, once; later requests play to the end again. Scripted
    // runs use it to take every road of the video exchange.
    enum class NextRequest { PlayToEnd, FailToLoad, CloseEarly };
    static void SetNextRequest(NextRequest what) { nextRequest_ = what; }
    static void SetStandInFails(bool fails) { standInFails_ = fails; }
    static void SetStandInLoadDelay(float seconds) { loadDelay_ = seconds > 0.0f ? seconds : 0.0f; }
    static void SetStandInVideoLength(float seconds) { videoLength_ = seconds > 0.0f ? seconds : 0.0f; }
    static float standInVideoLength() { return videoLength_; }
    // Drops every pending answer and video and restores the stand-in defaults (tests, driver).
    static void Reset();

    // --- inside the layer ---
    static void StartLoad(const std::shared_ptr<AdState>& ad);
    static void Post(const std::shared_ptr<AdState>& ad, AdEvent event, std::string message = {});

    static constexpr float kDefaultLoadDelay = 0.5f;
    static constexpr float kDefaultVideoLength = 5.0f;

private:
    static void Deliver();

    struct PendingLoad {
        std::shared_ptr<AdState> ad;
        float remaining;
        std::string failure;  // empty: the load succeeds
    };
    struct Delivery {
        std::shared_ptr<AdState> ad;  // null for the start-up callback
        AdEvent event;
        std::string message;
        std::function<void()> callback;
    };

    static inline bool initialized_ = false;
    static inline bool standInFails_ = false;
    static inline NextRequest nextRequest_ = NextRequest::PlayToEnd;
    static inline float loadDelay_ = kDefaultLoadDelay;
    static inline float videoLength_ = kDefaultVideoLength;
    static inline std::vector<PendingLoad> loads_;
    static inline std::vector<Delivery> deliveries_;
};

}  // namespace engine

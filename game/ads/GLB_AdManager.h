#pragma once
// The ad service: starts the ads SDK once per run and holds the rewarded-video settings (which
// unit, whether videos may still be offered this run, the coins of the current offer). The
// end-of-flight display runs the video itself. One instance lives across all scenes.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/core/GlobalService.h"

class GLB_AdManager : public engine::Component, public GlobalService<GLB_AdManager> {
public:
    SKY_COMPONENT(GLB_AdManager)

    GLB_AdManager();

    const std::string rewardedVideoID;
    const bool isTest;
    const std::string test_rewardedVideoID;
    // False after a video failed to load: no further offer does anything until the next launch.
    bool canshowRewardedVideoAds = true;
    std::int32_t videoRewardAmount = 100;

    void Awake() override;
    void OnDestroy() override;
    void DumpFields(engine::FieldWriter& w) const override;

    // Clears the profile's rocketWithAd; nothing else.
    void HideBanner();

    // The unit a rewarded request uses: the test unit in a test build, else the live one.
    const std::string& RewardedUnit() const { return isTest ? test_rewardedVideoID : rewardedVideoID; }
};

#include "game/ads/GLB_AdManager.h"

#include "engine/app/AdsMobileAds.h"
#include "engine/core/Log.h"
#include "game/ads/AdConfig.h"
#include "game/progression/GLB_PlayerInfo.h"

GLB_AdManager::GLB_AdManager()
    : rewardedVideoID(AdConfig::RewardedUnitId()),
      isTest(AdConfig::IsTest()),
      test_rewardedVideoID(AdConfig::TestRewardedUnitId()) {}

void GLB_AdManager::Awake() {
    if (!RegisterAsInstance(this)) return;
    videoRewardAmount = 100;
    canshowRewardedVideoAds = true;
    // The service lives for the whole run, so this is the run's one start of the SDK. Its status
    // is not waited for: a rewarded request may come before it.
    engine::LogInfo("GLB_AdManager: ads for application %.*s%s", static_cast<int>(AdConfig::ApplicationId().size()),
                    AdConfig::ApplicationId().data(), isTest ? " (test build)" : "");
    engine::MobileAds::Initialize([] {});
}

void GLB_AdManager::OnDestroy() { UnregisterInstance(this); }

void GLB_AdManager::HideBanner() {
    if (GLB_PlayerInfo::instance) GLB_PlayerInfo::instance->rocketWithAd = false;
}

void GLB_AdManager::DumpFields(engine::FieldWriter& w) const {
    w.Field("rewardedVideoID", rewardedVideoID);
    w.Field("isTest", isTest);
    w.Field("test_rewardedVideoID", test_rewardedVideoID);
    w.Field("canshowRewardedVideoAds", canshowRewardedVideoAds);
    w.Field("videoRewardAmount", videoRewardAmount);
}

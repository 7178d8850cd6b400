// The ad service: one per run, starting the ads SDK, holding the rewarded-video settings, and
// clearing the profile's rocketWithAd flag when asked to hide the banner.
#include <gtest/gtest.h>

#include "engine/app/AdsMobileAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "game/ads/AdConfig.h"
#include "game/ads/GLB_AdManager.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/scenes/ServiceTemplates.h"
#include "tests/unit/progression/TemporaryFolder.h"

using namespace engine;

namespace {

// The ad service instance, the SDK and the data folder are global state, so the fixture resets all
// three before and after each test; otherwise one test's service would still be registered when
// the next begins.
class AdServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        MobileAds::Reset();
        // File checks in the tests then look in the fixture's own folder.
        DataFiles::SetFolder(folder.path);
    }
    void TearDown() override {
        World::Reset();
        MobileAds::Reset();
        DataFiles::SetFolder("");
    }
    // The component is dereferenced unchecked, so the template's object must carry a
    // GLB_AdManager.
    static GLB_AdManager& NewService() {
        return *World::Instantiate(ServiceTemplates::AdManager().object).GetComponent<GLB_AdManager>();
    }
    TemporaryFolder folder;
};

TEST_F(AdServiceTest, OneServicePerRunWithTheBuildsUnitsAndAFreshOfferState) {
    GLB_AdManager& ads = NewService();
    EXPECT_EQ(GLB_AdManager::instance, &ads);
    EXPECT_TRUE(ads.canshowRewardedVideoAds);
    EXPECT_EQ(ads.videoRewardAmount, 100);
    EXPECT_EQ(ads.rewardedVideoID, AdConfig::RewardedUnitId());
    EXPECT_EQ(ads.test_rewardedVideoID, AdConfig::TestRewardedUnitId());
    EXPECT_EQ(ads.isTest, AdConfig::IsTest());
    EXPECT_EQ(ads.RewardedUnit(), ads.isTest ? ads.test_rewardedVideoID : ads.rewardedVideoID);
    EXPECT_EQ(AdConfig::TestDeviceId().size(), 32u);
    EXPECT_FALSE(MobileAds::isInitialized()) << "the SDK answers on the main loop";
    // One pump of the main loop is enough to deliver the SDK's answer.
    MobileAds::Pump(0.016f);
    EXPECT_TRUE(MobileAds::isInitialized());

    ads.canshowRewardedVideoAds = false;  // a failed load
    // The returned reference is dropped on purpose: this component is gone after the next frame.
    GameObject::Create("_AdManager").AddComponent<GLB_AdManager>();
    World::RunFrame(0.016f);
    EXPECT_EQ(GLB_AdManager::instance, &ads) << "a second service removes itself";
    int live = 0;
    // A destroyed component can still be listed here, so the count skips those already marked.
    for (Component* c : World::Components())
        if (!c->lifecycle().destroyed && dynamic_cast<GLB_AdManager*>(c)) ++live;
    EXPECT_EQ(live, 1);
    EXPECT_FALSE(ads.canshowRewardedVideoAds) << "and changes nothing of the first";

    // The next launch starts with offers allowed again.
    World::Reset();
    // The reset destroyed the first service, so `ads` must not be used from here on.
    EXPECT_EQ(GLB_AdManager::instance, nullptr);
    EXPECT_TRUE(NewService().canshowRewardedVideoAds);
}

TEST_F(AdServiceTest, HideBannerOnlyClearsRocketWithAd) {
    GLB_AdManager& ads = NewService();
    ads.HideBanner();  // without a profile: nothing to clear
    GLB_PlayerInfo* player = World::Instantiate(ServiceTemplates::PlayerInfo().object).GetComponent<GLB_PlayerInfo>();
    player->TotalCoins = 77;
    // Starting from true shows the flag being cleared, starting from false shows that the call
    // does not toggle it.
    for (bool before : {true, false}) {
        player->rocketWithAd = before;
        ads.HideBanner();
        EXPECT_FALSE(player->rocketWithAd);
        EXPECT_EQ(player->TotalCoins, 77);
        EXPECT_FALSE(DataFiles::Exists("/player.sav")) << "nothing is written";
    }
}

}  // namespace

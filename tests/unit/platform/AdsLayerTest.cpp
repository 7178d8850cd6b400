#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/AdsMobileAds.h"
#include "engine/platform/AdsRequest.h"
#include "engine/platform/AdsRewardedAd.h"
#include "engine/platform/AdsStandIn.h"
#include "engine/platform/Ping.h"

using namespace engine;

namespace {

// Records every event of one ad in arrival order.
struct AdLog {
    std::vector<std::string> events;
    // The handlers keep a pointer to this log, so it must stay alive for as long as the ad can
    // still report. The amount is cut to a whole number, giving texts such as "reward:Reward:10".
    void Attach(RewardedAd& ad) {
        ad.OnAdLoaded = [this] { events.push_back("loaded"); };
        ad.OnAdFailedToLoad = [this](const std::string& m) { events.push_back("failed:" + m); };
        ad.OnUserEarnedReward = [this](const std::string& type, double amount) {
            events.push_back("reward:" + type + ":" + std::to_string(static_cast<int>(amount)));
        };
        ad.OnAdClosed = [this] { events.push_back("closed"); };
    }
};

class AdsLayerTest : public ::testing::Test {
protected:
    void SetUp() override { MobileAds::Reset(); }
    void TearDown() override { MobileAds::Reset(); }
    static void Pump(float seconds, float step = 0.1f) {
        // The margin stops rounding in the sum from adding an extra step, which matters where a
        // test stops shortly before the video's end.
        for (float t = 0; t < seconds - 1e-4f; t += step) MobileAds::Pump(step);
    }
};

TEST_F(AdsLayerTest, InitializeCallsBackOnALaterPumpNotInsideTheCall) {
    int calls = 0;
    MobileAds::Initialize([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(MobileAds::isInitialized());
    MobileAds::Pump(0.016f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(MobileAds::isInitialized());
}

TEST_F(AdsLayerTest, LoadThenShowEarnsTheRewardThenCloses) {
    RewardedAd ad("unit-1");
    AdLog log;
    ad.LoadAd(AdRequest::Builder().AddTestDevice("0123456789ABCDEF0123456789ABCDEF").Build());
    log.Attach(ad);  // handlers attached after LoadAd still hear the answer
    EXPECT_TRUE(log.events.empty());
    Pump(MobileAds::kDefaultLoadDelay + 0.1f);
    ASSERT_EQ(log.events, std::vector<std::string>{"loaded"});
    ASSERT_TRUE(ad.IsLoaded());

    ad.Show();
    EXPECT_TRUE(AdsStandIn::IsShowing());
    // Stops half a second before the video ends; the next pump of one second then crosses the end.
    Pump(MobileAds::kDefaultVideoLength - 0.5f);
    EXPECT_EQ(log.events.size(), 1u) << "the reward waits for the end of the video";
    Pump(1.0f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"loaded", "reward:Reward:10", "closed"}));
    EXPECT_FALSE(AdsStandIn::IsShowing());
    EXPECT_FALSE(ad.IsLoaded()) << "a shown ad must be loaded again";
}

TEST_F(AdsLayerTest, FailuresAreReportedAsFailuresNeverAsLoads) {
    struct Case {
        std::string unit;
        bool standInFails;
        std::string expected;
    };
    for (const Case& c : {Case{"", false, "failed:Invalid ad unit id"}, Case{"unit-2", true, "failed:No fill"}}) {
        // Clears the ads layer between cases, so the failure switch of one case cannot affect the
        // next.
        MobileAds::Reset();
        MobileAds::SetStandInFails(c.standInFails);
        RewardedAd ad(c.unit);
        AdLog log;
        log.Attach(ad);
        ad.LoadAd(AdRequest());
        Pump(1.0f);
        // Comparing the whole list also rules out a "loaded" event before or after the failure.
        EXPECT_EQ(log.events, std::vector<std::string>{c.expected}) << "unit '" << c.unit << "'";
        EXPECT_FALSE(ad.IsLoaded());
        ad.Show();  // nothing to show: ignored
        EXPECT_FALSE(AdsStandIn::IsShowing());
    }
}

TEST_F(AdsLayerTest, ADestroyedAdHearsNothingAndNothingCrashes) {
    AdLog log;
    {
        RewardedAd ad("unit-3");
        log.Attach(ad);
        ad.LoadAd(AdRequest());
    }
    // The ad was destroyed with its load pending; the pump runs past the moment of the answer,
    // which must reach nobody.
    Pump(1.0f);
    EXPECT_TRUE(log.events.empty());

    auto shown = std::make_unique<RewardedAd>("unit-4");
    log.Attach(*shown);
    shown->LoadAd(AdRequest());
    Pump(1.0f);
    shown->Show();
    shown.reset();  // gone while its video plays
    Pump(MobileAds::kDefaultVideoLength + 1.0f);
    EXPECT_EQ(log.events, std::vector<std::string>{"loaded"});
    EXPECT_FALSE(AdsStandIn::IsShowing());
}

TEST(PingTest, DoneFromTheNextFrame) {
    Ping ping("8.8.8.8");
    EXPECT_FALSE(ping.isDone());
    EXPECT_EQ(ping.time(), -1);
    // No frame loop runs here, so the counter is advanced by hand. Until it moves, the ping is not
    // done and its time reads -1.
    ++Time::frameCount;
    EXPECT_TRUE(ping.isDone());
    EXPECT_EQ(ping.time(), 0);
    EXPECT_EQ(ping.ip(), "8.8.8.8");
}

}  // namespace

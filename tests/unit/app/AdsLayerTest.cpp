/*
 * Drives the rewarded-ad layer on a simulated clock: a test starts a load, pumps time forward in
 * small steps, and compares the callbacks that arrived with a list of strings. The usual path is
 * to attach a log, load, pump past the load delay, show, then pump past the video. The ad, input
 * and time settings are static and outlive a single test, so a reset stands before each ad test
 * and each table case. The last test stands apart and checks that a ping completes once the frame
 * counter moves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/AdsMobileAds.h"
#include "engine/app/AdsRequest.h"
#include "engine/app/AdsRewardedAd.h"
#include "engine/app/AdsStandIn.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Ping.h"
#include "engine/platform/Screen.h"

using namespace engine;

namespace {

// Records every event of one ad in arrival order.
struct AdLog {
    std::vector<std::string> events;
    // The handlers capture the log's own address, so the log must stay alive and in place while a
    // pump can still reach the ad. Two ads attached to one log mix their events in one list.
    void Attach(RewardedAd& ad) {
        ad.OnAdLoaded = [this] { events.push_back("loaded"); };
        ad.OnAdFailedToLoad = [this](const std::string& m) { events.push_back("failed:" + m); };
        // The cast drops the fraction, so 10.0 is logged as "reward:Reward:10" instead of with the
        // six decimals std::to_string gives a double.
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
    // Many short steps give chained events their turns. The 1e-4 of slack keeps a sum that rounds
    // to just below the target from adding a step: 1.0 s makes ten steps of 0.1. A time between
    // steps is rounded up, so 0.25 s advances 0.3.
    static void Pump(float seconds, float step = 0.1f) {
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
    // Stops half a second short of the end, so a reward given at the start of the video would show
    // up as a second event.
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
        MobileAds::Reset();
        MobileAds::SetStandInFails(c.standInFails);
        RewardedAd ad(c.unit);
        AdLog log;
        log.Attach(ad);
        ad.LoadAd(AdRequest());
        Pump(1.0f);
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
        // The answer is still pending when the scope ends, so the pump below would deliver it to
        // an ad that no longer exists.
        ad.LoadAd(AdRequest());
    }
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

TEST_F(AdsLayerTest, WhatTheNextRequestDoesIsSetOnceAndTheViewerMayCloseTheVideoEarly) {
    // Never and ByScript send no input below; with ByScript the CloseEarly setting itself ends the
    // video.
    enum class Close { Never, ByScript, ByButton, ByEscape };
    struct Case {
        MobileAds::NextRequest next;
        Close close;
        std::vector<std::string> expected;
    };
    // clang-format off
    const Case cases[] = {
        {MobileAds::NextRequest::PlayToEnd,  Close::Never,    {"loaded", "reward:Reward:10", "closed"}},
        {MobileAds::NextRequest::FailToLoad, Close::Never,    {"failed:No fill"}},
        {MobileAds::NextRequest::CloseEarly, Close::ByScript, {"loaded", "closed"}},
        {MobileAds::NextRequest::PlayToEnd,  Close::ByButton, {"loaded", "closed"}},
        {MobileAds::NextRequest::PlayToEnd,  Close::ByEscape, {"loaded", "closed"}},
    };
    // clang-format on
    const PixelRect view = Screen::view();
    for (const Case& c : cases) {
        MobileAds::Reset();
        Input::Reset();
        MobileAds::SetNextRequest(c.next);
        RewardedAd ad("unit-5");
        AdLog log;
        log.Attach(ad);
        ad.LoadAd(AdRequest());
        Pump(1.0f);
        ad.Show();
        Pump(1.0f);
        if (c.close == Close::ByButton) {
            // A tap near the view's top-right corner, where the close button sits.
            const float inset = static_cast<float>(view.h) / 20.0f;
            // The inset is a twentieth of the view's height on both axes, and y grows upward. A
            // 1920x1080 view gives 54, so the tap lands at (1866, 1026).
            Input::SetPointer(true, {static_cast<float>(view.w) - inset, static_cast<float>(view.h) - inset});
        } else if (c.close == Close::ByEscape) {
            Input::SetKey(Key::Escape, true);
        }
        // One step with the input held lets the ad layer see it. It is released right after, or it
        // could close the next ad's video too.
        Pump(0.1f);
        Input::Reset();
        // Runs a full video length after the early close, so a reward wrongly left pending would
        // still reach the log.
        Pump(MobileAds::kDefaultVideoLength);
        EXPECT_EQ(log.events, c.expected) << "case " << static_cast<int>(c.close);
        EXPECT_FALSE(AdsStandIn::IsShowing());

        // The setting was for that one request: the next plays to its end.
        RewardedAd next("unit-6");
        AdLog nextLog;
        nextLog.Attach(next);
        next.LoadAd(AdRequest());
        Pump(1.0f);
        next.Show();
        Pump(MobileAds::kDefaultVideoLength + 0.5f);
        EXPECT_EQ(nextLog.events, (std::vector<std::string>{"loaded", "reward:Reward:10", "closed"}));
    }
    Input::Reset();
}

TEST_F(AdsLayerTest, TheGameStandsStillWhileTheVideoPlaysAndGoesOnAsItStood) {
    struct Case {
        float gameTimeScale;  // running, paused, slowed
        MobileAds::NextRequest next;
    };
    const Case cases[] = {{1.0f, MobileAds::NextRequest::PlayToEnd},
                          {0.0f, MobileAds::NextRequest::PlayToEnd},
                          {0.5f, MobileAds::NextRequest::CloseEarly}};
    for (const Case& c : cases) {
        MobileAds::Reset();
        MobileAds::SetNextRequest(c.next);
        Time::timeScale = c.gameTimeScale;
        RewardedAd ad("unit-7");
        ad.LoadAd(AdRequest());
        Pump(1.0f);
        EXPECT_EQ(Time::timeScale, c.gameTimeScale) << "loading leaves the game alone";
        ad.Show();
        // Samples the first two seconds in steps of 0.2. The inner check is repeated because the
        // video may close during the pump, after which the scale is no longer zero.
        for (int i = 0; i < 10 && AdsStandIn::IsShowing(); ++i) {
            Pump(0.2f);
            if (AdsStandIn::IsShowing()) {
                EXPECT_EQ(Time::timeScale, 0.0f) << c.gameTimeScale;
            }
        }
        Pump(MobileAds::kDefaultVideoLength);
        EXPECT_FALSE(AdsStandIn::IsShowing());
        // Starting from 1, 0 and 0.5 shows that the earlier scale is put back rather than a fixed
        // 1, which would set a paused game running.
        EXPECT_EQ(Time::timeScale, c.gameTimeScale);
    }
    // The last case ends at 0.5, so normal speed is put back for the tests that follow.
    Time::timeScale = 1.0f;
}

TEST(PingTest, DoneFromTheNextFrame) {
    Ping ping("8.8.8.8");
    EXPECT_FALSE(ping.isDone());
    EXPECT_EQ(ping.time(), -1);
    // Moving the counter by hand stands for the next frame; until then the time reads -1.
    ++Time::frameCount;
    EXPECT_TRUE(ping.isDone());
    EXPECT_EQ(ping.time(), 0);
    EXPECT_EQ(ping.ip(), "8.8.8.8");
}

}  // namespace

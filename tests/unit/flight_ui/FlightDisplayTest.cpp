// The flight display: bars, the one-second end delay, the offer, and the rewarded-video
// exchange from the press on the offer to the coins in the player file.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/AdsRewardedAd.h"
#include "engine/app/AdsStandIn.h"
#include "engine/core/Transform.h"
#include "game/ads/AdConfig.h"
#include "game/flight/GP_Records.h"
#include "tests/unit/flight_ui/FlightUiTestScene.h"

using namespace engine;
using namespace flightuitest;

namespace {

// The figures of a finished flight: height 40, 12 coins from bonuses, 52 credited in all.
struct FinishedFlight {
    GP_Records& records;
    // A frame passes before the figures are written, so the component's start is behind it. The
    // display gets both coin figures before EndGame, which begins the end delay.
    explicit FinishedFlight(FlightUi& ui) : records(GameObject::Create("GamePlay").AddComponent<GP_Records>()) {
        Frame();
        records.HighestReach = 40;
        records.MostEnemyDestroyed = 2;
        records.MostDamageReceived = 80;
        records.MostRepaired = 10;
        records.BonusCoins = 3;
        records.BonusFuel = 1;
        records.BonusRepair = 1;
        ui.display->UpdateCoinCollected(12);
        ui.display->UpdateTotalCoins(52);
        ui.display->EndGame(records);
    }
};

TEST(FlightDisplayTest, BarsScaleAcrossOnlyAndAreEmptyBelowZeroButNotCappedAboveOne) {
    FlightUi ui;
    // Each pair is a ratio and the x scale expected for it. The fuel bar gets half the ratio, so a
    // mix-up of the two bars would show: 1.4 gives 1.4 for health and 0.7 for fuel, and -0.3 gives
    // 0 for both.
    const float cases[][2] = {{1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-0.3f, 0.0f}, {1.4f, 1.4f}};
    for (const auto& c : cases) {
        ui.display->UpdateHealthBar(c[0]);
        ui.display->UpdateFuelBar(c[0] * 0.5f);
        const Vector3 health = ui.display->currentHealth->transform().localScale();
        const Vector3 fuel = ui.display->currentFuel->transform().localScale();
        EXPECT_EQ(health.x, c[1]) << "ratio " << c[0];
        EXPECT_EQ(health.y, 1.0f);
        EXPECT_EQ(health.z, 1.0f);
        EXPECT_EQ(fuel.x, c[1] * 0.5f);
    }
}

TEST(FlightDisplayTest, HeightAndCoinsReachThePausePanelWhileItIsHidden) {
    FlightUi ui;
    // The texts below prove something only if the panel is inactive while they are written.
    ASSERT_FALSE(ui.pause->gameObject().activeInHierarchy());
    ui.display->UpdateMaxHeight(137);
    ui.display->UpdateCoinCollected(45);
    EXPECT_EQ(ui.display->txtHeight->text, "137");
    EXPECT_EQ(ui.pause->txtPG_Height->text, "137");
    EXPECT_EQ(ui.pause->txtPG_Coins->text, "45");
}

TEST(FlightDisplayTest, TheOfferNamesTwiceTheProfileRewardAndTheAdServiceKeepsThatAmount) {
    // clang-format off
    const struct { std::int32_t reward; const char* text; std::int32_t paid; } cases[] = {
        {60,  "Watch an advertisement\nAnd get +120 free coins",  120},
        {0,   "Watch an advertisement\nAnd get +0 free coins",    0},
        {777, "Watch an advertisement\nAnd get +1554 free coins", 1554},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A new scene for every case, so the amount before the offer is checked afresh and no
        // earlier offer carries over.
        FlightUi ui;
        EXPECT_EQ(ui.display->reward(), 100) << "before the offer is made";
        // The argument is the single reward and the doubling happens inside: 777 becomes 1554 in
        // the text, in the display and in the ad service.
        ui.display->SetAdvertisement(c.reward);
        EXPECT_EQ(ui.display->txtAdvertisement->text, c.text);
        EXPECT_EQ(ui.display->reward(), c.paid);
        EXPECT_EQ(ui.ads->videoRewardAmount, c.paid);
        // Making the offer only prepares it; it comes into view with the end panel.
        EXPECT_FALSE(ui.OfferShown());
    }
}

TEST(FlightDisplayTest, TheEndPanelOpensOneSecondOfGameTimeAfterTheEnd) {
    FlightUi ui;
    FinishedFlight flight(ui);
    EXPECT_FALSE(ui.EndPanelShown());
    // 58 frames fall just short of the delay and 61 in all are past it. The exact frame in between
    // is left open, as summed frame times are rounded.
    Frames(58);
    EXPECT_FALSE(ui.EndPanelShown());
    Frames(3);
    EXPECT_TRUE(ui.EndPanelShown());
    EXPECT_TRUE(ui.OfferShown());
    EXPECT_FALSE(ui.flightHud->activeSelf()) << "the bars, the height and the pause button make way";
    EXPECT_EQ(ui.tally->txtEG_Coins->text, "12") << "the tally shows its start texts";
    EXPECT_EQ(ui.tally->txtEG_Height->text, "0");
}

TEST(FlightDisplayTest, PausingDuringTheEndDelayFreezesIt) {
    FlightUi ui;
    FinishedFlight flight(ui);
    // Only running frames count: 30 before the pause and 29 after it make 59, still too few, and
    // three more open the panel. The 240 paused frames add nothing.
    Frames(30);
    ui.pause->OnClick_Pause();
    Frames(240);
    EXPECT_FALSE(ui.EndPanelShown());
    ui.pause->OnClick_Resume();
    Frames(29);
    EXPECT_FALSE(ui.EndPanelShown());
    Frames(3);
    EXPECT_TRUE(ui.EndPanelShown());
}

// Press the offer of an opened end panel whose tally is counting.
void OpenAndPressTheOffer(FlightUi& ui) {
    // Enough frames to get past the end delay, so the offer is on screen before it is pressed.
    Frames(61);
    ASSERT_TRUE(ui.OfferShown());
    // Starts the tally's counting before the press, so the coins of the video reach a tally that
    // is already under way.
    ui.tally->SeCounterValues();
    ui.display->OnClick_Advertisement();
}

TEST(FlightDisplayTest, AWatchedVideoPaysTheOfferedCoinsIntoThePlayerFileAndTheTallyRunsOn) {
    FlightUi ui;
    ui.player->TotalCoins = 500;
    // A reward of 60 makes an offer of 120, the amount expected in the balance, the thanks and the
    // tally below.
    ui.display->SetAdvertisement(60);
    FinishedFlight flight(ui);
    OpenAndPressTheOffer(ui);
    EXPECT_FALSE(ui.OfferShown()) << "one offer per flight";
    ASSERT_NE(ui.display->currentAd(), nullptr);
    EXPECT_EQ(ui.display->currentAd()->adUnitId(),
              AdConfig::IsTest() ? AdConfig::TestRewardedUnitId() : AdConfig::RewardedUnitId());

    // The ad object exists from the press, but the video shows only after the load delay. Until it
    // has been watched the balance stays at 500.
    Seconds(MobileAds::kDefaultLoadDelay + 0.1f);
    ASSERT_TRUE(AdsStandIn::IsShowing()) << "shown as soon as it has loaded";
    EXPECT_EQ(ui.player->TotalCoins, 500);
    EXPECT_FALSE(ui.ThanksShown());
    Seconds(MobileAds::kDefaultVideoLength + 0.1f);
    EXPECT_FALSE(AdsStandIn::IsShowing());
    // 500 and the 120 of the video. The 52 coins of the flight are only figures handed to the
    // display here, so they are not part of this balance.
    EXPECT_EQ(ui.player->TotalCoins, 620);
    EXPECT_TRUE(ui.ThanksShown()) << "in the offer's place";
    EXPECT_EQ(ui.display->txtAdThanks->text, "Thanks for watching!\n+120 coins");
    // Time for the tally to count up to its new total, 52 + 120 = 172.
    Seconds(3.0f);
    EXPECT_EQ(ui.tally->txtEG_Coins->text, "172") << "52 credited by the flight and 120 by the video";

    // The reward is in the file: a profile loaded afresh has it.
    World::Reset();
    GLB_PlayerInfo* reloaded = World::Instantiate(ServiceTemplates::PlayerInfo().object).GetComponent<GLB_PlayerInfo>();
    EXPECT_EQ(reloaded->TotalCoins, 620);
}

TEST(FlightDisplayTest, AFailedOrClosedVideoPaysNothingAndAFailureEndsOffersForTheRun) {
    const struct {
        // The outcome forced on the next video, and whether the ad service still allows offers
        // after it.
        MobileAds::NextRequest request;
        bool offersLater;
    } cases[] = {{MobileAds::NextRequest::FailToLoad, false}, {MobileAds::NextRequest::CloseEarly, true}};
    for (const auto& c : cases) {
        FlightUi ui;
        ui.player->TotalCoins = 500;
        ui.display->SetAdvertisement(60);
        FinishedFlight flight(ui);
        // Has to come before the press, because the press is what makes the request.
        MobileAds::SetNextRequest(c.request);
        OpenAndPressTheOffer(ui);
        // Covers the load delay and a whole video with a second to spare, so either outcome is
        // settled by then.
        Seconds(MobileAds::kDefaultLoadDelay + MobileAds::kDefaultVideoLength + 1.0f);
        EXPECT_FALSE(AdsStandIn::IsShowing());
        EXPECT_EQ(ui.player->TotalCoins, 500);
        // The offer's place says how it went instead of standing empty, and thanks for nothing.
        EXPECT_TRUE(ui.ThanksShown());
        EXPECT_EQ(ui.display->txtAdThanks->text.find('+'), std::string::npos) << ui.display->txtAdThanks->text;
        EXPECT_EQ(ui.ads->canshowRewardedVideoAds, c.offersLater);

        // The next offer of the run (the panel opened again, as in a later flight).
        ui.display->SetCanvasEndGame(true);
        // Kept only to compare with. After an early close the press makes another ad and hides the
        // offer; after a failed load the same ad stays current and the offer stays in view.
        const RewardedAd* before = ui.display->currentAd();
        ui.display->OnClick_Advertisement();
        EXPECT_EQ(ui.OfferShown(), !c.offersLater) << "after a failure the offer stays and does nothing";
        EXPECT_EQ(ui.display->currentAd() != before, c.offersLater);
    }
}

TEST(FlightDisplayTest, AVideoThatEndsAfterTheSceneWasLeftTouchesNothing) {
    FlightUi ui;
    ui.player->TotalCoins = 500;
    ui.display->SetAdvertisement(60);
    FinishedFlight flight(ui);
    OpenAndPressTheOffer(ui);
    Seconds(MobileAds::kDefaultLoadDelay + 0.1f);
    ASSERT_TRUE(AdsStandIn::IsShowing());
    // The display goes while the video is still showing, and the frame after it lets the removal
    // take effect. The video then ends with its requester gone, and the balance must still be 500.
    World::Destroy(ui.display->gameObject());
    Frame();
    Seconds(MobileAds::kDefaultVideoLength + 1.0f);
    EXPECT_FALSE(AdsStandIn::IsShowing());
    EXPECT_EQ(ui.player->TotalCoins, 500);
}

}  // namespace

// What the HUD adds to make a flight readable: bars that warn when low and shake on a hit, a
// rocket that blinks when hit, the "Out of fuel" cue and the first flight's steering hint.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/flight/RocketMovement.h"
#include "game/flight/WS_GamePlay.h"
#include "game/flight_ui/GP_BarGauge.h"
#include "game/flight_ui/GP_FlightCues.h"
#include "game/flight_ui/GP_HitBlink.h"
#include "game/progression/GLB_Records.h"
#include "tests/unit/flight_ui/FlightUiTestScene.h"

using namespace engine;
using namespace flightuitest;

namespace {

// Two different colours, so comparing a fill with kNormal alone tells which of the two the gauge
// has chosen.
constexpr Color kNormal = Color::Hex(0x6BBF59);
constexpr Color kWarning = Color::Hex(0xE63946);

// A gauge wired by hand: the x scale of the fill is the share it reads, and only a bar built with
// shakes set hands its own frame over to be moved. The constructor ends with a frame that runs
// with every field already assigned.
struct Bar {
    GP_BarGauge* gauge = nullptr;
    Image* fill = nullptr;
    RectTransform* frame = nullptr;
    explicit Bar(bool shakes) {
        GameObject& barObj = GameObject::Create("Bar");
        frame = &barObj.AddComponent<RectTransform>();
        // The resting place is away from the origin, so a shake that ended at zero instead of
        // where the bar began would be noticed.
        frame->anchoredPosition = {40, -30};
        fill = &GameObject::Create("Fill", &barObj.transform()).AddComponent<Image>();
        gauge = &barObj.AddComponent<GP_BarGauge>();
        gauge->fill = fill;
        gauge->shaken = shakes ? frame : nullptr;
        gauge->normalColor = kNormal;
        gauge->warningColor = kWarning;
        Frame();
    }
    void Set(float share) { fill->transform().SetLocalScale({share, 1, 1}); }
};

TEST(FlightCuesTest, ABarWarnsAtAQuarterOrLessAndOnlyTheHealthBarShakesOnADrop) {
    FlightUi ui;
    Bar health(true), fuel(false);
    // The shares are set one after another on the same two bars, so each case starts from the one
    // before. 0.25 is the limit and already warns, 0.26 does not, and the last step from 0 up to
    // 0.6 shows that the warning is taken back.
    const struct {
        float share;
        bool warning;
    } cases[] = {{1.0f, false}, {0.26f, false}, {0.25f, true}, {0.0f, true}, {0.6f, false}};
    for (const auto& c : cases) {
        for (Bar* bar : {&health, &fuel}) bar->Set(c.share);
        Frame();
        for (Bar* bar : {&health, &fuel}) {
            EXPECT_EQ(bar->gauge->warning(), c.warning) << c.share;
            EXPECT_EQ(bar->fill->color == kNormal, !c.warning) << c.share;
        }
        // Most steps are drops and set off a shake. It has to run out here, or the next case would
        // begin with the bar out of place.
        Seconds(1.0f);
        EXPECT_EQ(health.frame->anchoredPosition.x, 40.0f) << "back at rest after a shake";
    }

    // From 0.6 down to 0.4 stays above the warning limit, so the shake comes from the drop and not
    // from the warning.
    health.Set(0.4f);
    fuel.Set(0.4f);
    Frames(3);
    EXPECT_TRUE(health.gauge->shaking());
    EXPECT_NE(health.frame->anchoredPosition.x, 40.0f);
    EXPECT_FALSE(fuel.gauge->shaking()) << "fuel burns down steadily: it never shakes";
    health.Set(0.9f);  // a repair
    // The shake from the drop still has to end after the bar has risen, with both coordinates
    // exactly back at rest.
    Seconds(1.0f);
    EXPECT_FALSE(health.gauge->shaking());
    EXPECT_EQ(health.frame->anchoredPosition.x, 40.0f);
    EXPECT_EQ(health.frame->anchoredPosition.y, -30.0f);
}

TEST(FlightCuesTest, TheRocketBlinksRedAfterAHitAndThenLooksAsBefore) {
    FlightUi ui;
    ui.AddFlight();
    auto& body = ui.rocket->gameObject().AddComponent<SpriteRenderer>();
    auto& blink = ui.rocket->gameObject().AddComponent<GP_HitBlink>();
    // The blink is given the bar and not the damage, so the test drives it through UpdateHealthBar
    // alone.
    blink.healthBar = ui.display->currentHealth;
    blink.body = &body;
    // The low value needs a frame of its own; only then is the step to 1.0 a rise for the blink to
    // see.
    ui.display->UpdateHealthBar(0.2f);
    Frame();
    ui.display->UpdateHealthBar(1.0f);  // the controller fills the health at its start
    Frames(2);
    EXPECT_FALSE(blink.blinking()) << "a rising bar is no hit";

    ui.display->UpdateHealthBar(0.6f);  // a bird: 40 % of the health
    Frame();
    EXPECT_TRUE(blink.blinking());
    EXPECT_NE(body.color, Color(1, 1, 1, 1));
    // The wait follows the component's own blinkTime, with a tenth of a second to spare for frame
    // rounding.
    Seconds(blink.blinkTime + 0.1f);
    EXPECT_FALSE(blink.blinking());
    EXPECT_EQ(body.color, Color(1, 1, 1, 1));
}

// The message is an object apart from the one that carries the cue or the hint, so switching it
// off does not switch off the component that controls it.
struct FlightWithRocket : FlightUi {
    GameObject* message = nullptr;
    FlightWithRocket() {
        AddFlight();
        message = &GameObject::Create("Message");
    }
};

TEST(FlightCuesTest, OutOfFuelShowsForAMomentWhenTheTankRunsDryAndGoesWithARefill) {
    FlightWithRocket flight;
    auto& cue = GameObject::Create("Cues").AddComponent<GP_OutOfFuelCue>();
    cue.rocket = flight.rocket;
    cue.cue = flight.message;
    Frame();
    EXPECT_FALSE(flight.message->activeSelf());

    flight.rocket->NoFuel = true;
    flight.rocket->TimeToDestroy = 100.0f;
    Frame();
    EXPECT_TRUE(flight.message->activeSelf());
    Seconds(cue.showTime + 0.1f);
    EXPECT_FALSE(flight.message->activeSelf()) << "a cue, not a banner";

    flight.rocket->NoFuel = false;  // a fuel bonus
    // This frame lets the cue see the refill. Without it NoFuel would read true before and after,
    // and the second dry tank would go unnoticed.
    Frame();
    flight.rocket->NoFuel = true;  // dry again
    Frame();
    EXPECT_TRUE(flight.message->activeSelf());
    flight.rocket->NoFuel = false;
    Frame();
    EXPECT_FALSE(flight.message->activeSelf());

    // NoFuel was false a frame ago, so the change to true would bring up the message again if the
    // flight had not ended.
    flight.gamePlay->EndGame();
    flight.rocket->NoFuel = true;
    Frame();
    EXPECT_FALSE(flight.message->activeSelf()) << "nothing after the end";
}

TEST(FlightCuesTest, TheSteeringHintShowsBeforeTheFirstHeightRecordUntilThePlayerSteers) {
    for (int record : {0, 12}) {
        FlightWithRocket flight;
        auto& records = GameObject::Create("_Records").AddComponent<GLB_Records>();
        Frame();
        ASSERT_TRUE(records.RecordsLoaded);
        // Written after the load is confirmed, so loading cannot overwrite it, and before the hint
        // is created, so the hint finds it from its first frame.
        records.MaxHightReached = record;  // as a records file would have it
        auto& hint = GameObject::Create("Cues").AddComponent<GP_SteeringHint>();
        hint.rocket = flight.rocket;
        hint.hint = flight.message;
        Frames(2);
        EXPECT_EQ(flight.message->activeSelf(), record == 0) << "record " << record;
        if (record != 0) continue;

        Input::SetPointer(true, {100, 500});  // held during the countdown: the rocket cannot turn yet
        Frames(5);
        EXPECT_TRUE(flight.message->activeSelf());
        // The pointer is still down from before, so allowing the rocket to move is the only
        // change, and it is enough for the hint to go.
        flight.rocket->MoveShip = true;
        Frame();
        EXPECT_FALSE(flight.message->activeSelf());
        Input::Reset();
        Frames(5);
        EXPECT_FALSE(flight.message->activeSelf()) << "gone for good";
    }
}

}  // namespace

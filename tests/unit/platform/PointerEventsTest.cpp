#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/platform/Input.h"
#include "engine/platform/PointerEvents.h"
#include "engine/platform/Screen.h"

using namespace engine;

namespace {

// A 300 x 400 point window on a density-2 display: 600 x 800 drawable pixels, and the 9:16
// game view 450 x 800 pixels wide with bars of 75 pixels on either side.
constexpr int kWindowW = 300, kWindowH = 400;

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// A finger at window point (x, y); SDL gives fingers in fractions of the window.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x / kWindowW;
    e.tfinger.y = y / kWindowH;
    return e;
}

class PointerEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetDrawableSize(600, 800, 2.0f);
        Input::Reset();
        PointerEvents::Reset();
    }
    void TearDown() override {
        Input::Reset();
        PointerEvents::Reset();
        Screen::SetDrawableSize(1080, 1920, 1.0f);
    }
    static void Send(const SDL_Event& e) { PointerEvents::Handle(e, kWindowW, kWindowH); }
    static void NextFrame() { Input::BeginFrame(); }
};

TEST_F(PointerEventsTest, AFingerLandsWhereTheMouseWouldOnTheGameView) {
    struct Case {
        int x, y;            // window points
        float viewX, viewY;  // game-view pixels, bottom-left origin
    } cases[] = {
        {150, 200, 225, 400},  // the middle of the view
        {60, 380, 45, 40},     // low on the left half
        {250, 10, 425, 780},   // high on the right half
        {10, 200, -55, 400},   // on the left bar: still the left half for steering
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "window point " << c.x << "," << c.y);
        Send(Mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y));
        EXPECT_TRUE(Input::pointerHeld());
        EXPECT_NEAR(Input::pointerPosition().x, c.viewX, 1e-3);
        EXPECT_NEAR(Input::pointerPosition().y, c.viewY, 1e-3);
        Send(Mouse(SDL_MOUSEBUTTONUP, c.x, c.y));
        EXPECT_FALSE(Input::pointerHeld());

        Send(Finger(SDL_FINGERDOWN, 7, static_cast<float>(c.x), static_cast<float>(c.y)));
        EXPECT_TRUE(Input::pointerHeld());
        EXPECT_NEAR(Input::pointerPosition().x, c.viewX, 1e-3);
        EXPECT_NEAR(Input::pointerPosition().y, c.viewY, 1e-3);
        Send(Finger(SDL_FINGERUP, 7, static_cast<float>(c.x), static_cast<float>(c.y)));
        EXPECT_FALSE(Input::pointerHeld());
    }
}

TEST_F(PointerEventsTest, ATapIsOnePressAndOneReleaseThoughSdlAlsoReportsItAsMouse) {
    // Frame 1: the finger goes down, SDL's mouse copy follows at a rounded point elsewhere.
    Send(Finger(SDL_FINGERDOWN, 3, 100.4f, 300.6f));
    Send(Mouse(SDL_MOUSEMOTION, 120, 310, SDL_TOUCH_MOUSEID));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 120, 310, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    EXPECT_NEAR(Input::pointerPosition().x, 100.4f * 2 - 75, 1e-3);  // the finger's, not the copy's
    NextFrame();
    // Frame 2: the mouse copy lets go first; the finger is still down.
    Send(Mouse(SDL_MOUSEBUTTONUP, 120, 310, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(Input::pointerHeld());
    Send(Finger(SDL_FINGERUP, 3, 100.4f, 300.6f));
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_TRUE(Input::pointerReleasedThisFrame());
    EXPECT_FALSE(Input::pointerPressedThisFrame());
    NextFrame();
    // A touch SDL made up from the mouse (where it is told to) is the mouse itself: not counted.
    Send(Finger(SDL_FINGERDOWN, 0, 150, 200, SDL_MOUSE_TOUCHID));
    EXPECT_FALSE(Input::pointerHeld());
    // Nor does any button but the left one press.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 150, 200, 0, SDL_BUTTON_RIGHT));
    EXPECT_FALSE(Input::pointerHeld());
}

TEST_F(PointerEventsTest, OnlyTheFirstFingerSteersUntilItLifts) {
    Send(Finger(SDL_FINGERDOWN, 1, 50, 200));   // left half
    Send(Finger(SDL_FINGERDOWN, 2, 250, 200));  // a second finger on the right half
    Send(Finger(SDL_FINGERMOTION, 2, 260, 200));
    EXPECT_NEAR(Input::pointerPosition().x, 25, 1e-3);
    Send(Finger(SDL_FINGERMOTION, 1, 60, 210));
    EXPECT_NEAR(Input::pointerPosition().x, 45, 1e-3);
    Send(Finger(SDL_FINGERUP, 2, 260, 200));
    EXPECT_TRUE(Input::pointerHeld());
    Send(Finger(SDL_FINGERUP, 1, 60, 210));
    EXPECT_FALSE(Input::pointerHeld());
    // With the first one gone, the next finger down takes over.
    Send(Finger(SDL_FINGERDOWN, 2, 250, 200));
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_NEAR(Input::pointerPosition().x, 425, 1e-3);
}

TEST_F(PointerEventsTest, AfterFocusLossTheOldFingerNoLongerSteers) {
    Send(Finger(SDL_FINGERDOWN, 4, 50, 200));
    // What the window does when it loses the focus or the page is hidden.
    Input::Reset();
    PointerEvents::Reset();
    Send(Finger(SDL_FINGERMOTION, 4, 250, 200));
    EXPECT_FALSE(Input::pointerHeld());
    Send(Finger(SDL_FINGERUP, 4, 250, 200));
    EXPECT_FALSE(Input::pointerReleasedThisFrame());
    Send(Finger(SDL_FINGERDOWN, 5, 250, 200));
    EXPECT_TRUE(Input::pointerHeld());
}

}  // namespace

namespace {

// SDL's renderer rewrites queued finger positions into fractions of its current viewport; after
// a drawn frame (whose last viewport is the letterboxed game view) a finger must still arrive in
// fractions of the whole window, or a tap lands off its button by the height of a bar.
TEST(FingerPositionsTest, AfterADrawnFrameAFingerArrivesInFractionsOfTheWindow) {
    // A window (on SDL's dummy video driver in the tests): only a window's renderer rewrites.
    AppOptions options;
    options.audio = false;
    options.width = 600;  // the 9:16 view is 450 wide, between bars of 75
    options.height = 800;
    ASSERT_TRUE(App::Init(options));
    App::Frame(1.0f / 60.0f);

    SDL_Event in{};
    in.type = SDL_FINGERDOWN;
    in.tfinger.touchId = 1;
    in.tfinger.fingerId = 1;
    in.tfinger.x = 0.2f;
    in.tfinger.y = 0.9f;
    ASSERT_EQ(SDL_PushEvent(&in), 1) << SDL_GetError();
    SDL_Event out{};
    bool found = false;
    while (!found && SDL_PollEvent(&out)) found = out.type == SDL_FINGERDOWN;
    App::Shutdown();
    ASSERT_TRUE(found);
    EXPECT_NEAR(out.tfinger.x, 0.2f, 1e-6f);  // not (120 - 75) / 450 = 0.1
    EXPECT_NEAR(out.tfinger.y, 0.9f, 1e-6f);
}

}  // namespace

// A gamepad's events as Input's keys: which button is which key, the stick's dead zone, the
// pad's keys beside the keyboard's, several pads at once, and a pad pulled out.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/AppFocus.h"
#include "engine/platform/Input.h"
#include "engine/platform/PadEvents.h"
#include "engine/platform/Screen.h"

using namespace engine;

namespace {

class PadEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PadEvents::Shutdown();
        Input::Reset();
    }
    void TearDown() override {
        PadEvents::Shutdown();
        Input::Reset();
    }
    static void Button(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = pad;
        e.cbutton.button = static_cast<Uint8>(button);
        PadEvents::Handle(e);
    }
    static void Stick(SDL_JoystickID pad, SDL_GameControllerAxis axis, float value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = pad;
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = static_cast<Sint16>(value * 32767.0f);
        PadEvents::Handle(e);
    }
    static void Stick(float x, float y) {
        Stick(1, SDL_CONTROLLER_AXIS_LEFTX, x);
        Stick(1, SDL_CONTROLLER_AXIS_LEFTY, y);
    }
    static void PullOut(SDL_JoystickID pad) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERDEVICEREMOVED;
        e.cdevice.which = pad;
        PadEvents::Handle(e);
    }
};

TEST_F(PadEventsTest, EachButtonIsTheKeyItStandsFor) {
    struct Case {
        SDL_GameControllerButton button;
        Key key;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, Key::Enter},
        {SDL_CONTROLLER_BUTTON_B, Key::Escape},
        {SDL_CONTROLLER_BUTTON_START, Key::Pause},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PageUp},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PageDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
        Input::BeginFrame();
        Input::SetKey(Key::Tab, true);  // the keyboard was used last
        Input::SetKey(Key::Tab, false);
        Button(1, c.button, true);
        EXPECT_TRUE(Input::GetKey(c.key));
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        EXPECT_EQ(Input::lastDevice(), InputDevice::Pad);
        for (int k = 0; k < static_cast<int>(Key::Count); ++k)
            if (static_cast<Key>(k) != c.key) {
                EXPECT_FALSE(Input::GetKey(static_cast<Key>(k))) << "key " << k;
            }
        Input::BeginFrame();
        Button(1, c.button, false);
        EXPECT_FALSE(Input::GetKey(c.key));
        EXPECT_FALSE(Input::GetKeyDown(c.key));
    }
    // Buttons with no key of their own do nothing; an out-of-range one is ignored.
    Button(1, SDL_CONTROLLER_BUTTON_X, true);
    Button(1, SDL_CONTROLLER_BUTTON_MAX, true);
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) EXPECT_FALSE(Input::GetKey(static_cast<Key>(k)));
}

TEST_F(PadEventsTest, TheStickPointsOnlyPastItsDeadZoneAndLetsGoInsideIt) {
    struct Case {
        float value;
        int before, expected;
    };
    const Case cases[] = {
        {0.0f, 0, 0},  {0.2f, 0, 0}, {-0.29f, -1, 0}, {0.4f, 0, 0},  {0.4f, 1, 1},   {-0.4f, -1, -1},
        {-0.4f, 1, 0}, {0.5f, 0, 1}, {-0.5f, 0, -1},  {1.0f, -1, 1}, {-1.0f, 0, -1}, {0.3f, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PadEvents::StickDirection(c.value, c.before), c.expected)
            << "value " << c.value << " from " << c.before;
}

TEST_F(PadEventsTest, TheStickSteersAndStepsTheWayItLeansMost) {
    struct Case {
        float x, y;
        bool left, right, up, down;
    };
    const Case cases[] = {
        {0.1f, -0.2f, false, false, false, false},  // resting: nothing
        {-0.9f, 0.0f, true, false, false, false},
        {0.9f, 0.0f, false, true, false, false},
        {0.0f, -0.9f, false, false, true, false},  // y runs down
        {0.0f, 0.9f, false, false, false, true},
        {-0.9f, 0.6f, true, false, false, false},  // mostly left: steers without stepping down
        {-0.6f, 0.9f, true, false, false, true},   // mostly down: both
    };
    for (const Case& c : cases) {
        Stick(0.0f, 0.0f);
        Stick(c.x, c.y);
        SCOPED_TRACE(testing::Message() << "stick " << c.x << ", " << c.y);
        EXPECT_EQ(Input::GetKey(Key::Left), c.left);
        EXPECT_EQ(Input::GetKey(Key::Right), c.right);
        EXPECT_EQ(Input::GetKey(Key::Up), c.up);
        EXPECT_EQ(Input::GetKey(Key::Down), c.down);
    }
    // Held to the left, the stick steers the game's pointer as the Left key does.
    Stick(-1.0f, 0.0f);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_LT(Input::mousePosition().x, 0.5f * static_cast<float>(Screen::width()));
}

TEST_F(PadEventsTest, PadsAndKeyboardHoldTheirOwnKeys) {
    // Letting go of the d-pad leaves the keyboard's Left held, and the other way round.
    Input::SetKey(Key::Left, true);
    Button(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Button(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_TRUE(Input::GetKey(Key::Left));
    Button(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Input::SetKey(Key::Left, false);
    EXPECT_TRUE(Input::GetKey(Key::Left));
    // Two pads: one letting go of Right leaves the other's held; the d-pad and stick of one pad too.
    Button(2, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Stick(1, SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    Button(2, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    EXPECT_TRUE(Input::GetKey(Key::Right));
    Stick(1, SDL_CONTROLLER_AXIS_LEFTX, 0.0f);
    EXPECT_FALSE(Input::GetKey(Key::Right));
    // The pointer moving makes it the last device again.
    EXPECT_EQ(Input::lastDevice(), InputDevice::Pad);
    Input::MovePointer({10.0f, 20.0f});
    EXPECT_EQ(Input::lastDevice(), InputDevice::Pointer);
}

TEST_F(PadEventsTest, APadPulledOutLetsGoOfItsKeysAndCountsAsLookingAway) {
    Button(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Button(2, SDL_CONTROLLER_BUTTON_A, true);
    const unsigned long long losses = AppFocus::lossCount();
    PullOut(1);
    EXPECT_FALSE(Input::GetKey(Key::Left));
    EXPECT_TRUE(Input::GetKey(Key::Enter));  // the other pad still holds A
    EXPECT_EQ(AppFocus::lossCount(), losses + 1);
    // A pad nobody knew of going away changes nothing.
    PullOut(7);
    EXPECT_EQ(AppFocus::lossCount(), losses + 1);
    EXPECT_TRUE(Input::GetKey(Key::Enter));
}

}  // namespace

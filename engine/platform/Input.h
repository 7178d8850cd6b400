#pragma once
// The primary pointer (left mouse button or first finger) and the desktop keys.
//
// Positions are pixels of the game view (the letterboxed 9:16 area), origin at the bottom-left
// corner with y up. On desktop, Left/A and Right/D hold the game's pointer on the left or right
// half of the view; the UI only ever sees the real pointer. A press that went down on a UI
// button belongs to the UI: the game's pointer does not see it (a tap on pause never steers).
//
// A gamepad feeds the same keys from a layer of its own (PadEvents turns its buttons and stick
// into them), so letting go of the d-pad never lets go of a key still held on the keyboard.
#include <functional>

#include "engine/core/Math.h"

namespace engine {

// Left/Right also steer; Up/Down, Tab and the page keys move the UI focus and scroll lists.
// Pause comes from a pad's Start button only: it presses the pause button and nothing else, so it
// never goes back through the menus as Escape does.
enum class Key { Left, Right, Escape, Enter, Up, Down, Tab, PageUp, PageDown, Home, End, Shift, Pause, Count };

// What the player touched last: the hint and the pointer's visibility follow it.
enum class InputDevice { Pointer, Keyboard, Pad };

class Input {
public:
    // --- for game code ---
    static bool GetMouseButton(int button);      // held this frame (keys included, see above)
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);

    // --- the real pointer, for UI hit testing ---
    static bool pointerHeld() { return pointerHeld_; }
    static bool pointerPressedThisFrame() { return pointerDown_; }
    static bool pointerReleasedThisFrame() { return pointerUp_; }
    static Vector2 pointerPosition() { return pointer_; }
    // Mouse wheel notches turned this frame: positive away from the player (scroll up).
    static float wheelDelta() { return wheel_; }

    // --- fed by the platform (window events or the scripted driver) ---
    static void BeginFrame();
    static void SetPointer(bool held, Vector2 viewPixelsBottomLeft);
    static void MovePointer(Vector2 viewPixelsBottomLeft);
    static void SetKey(Key k, bool held);
    // The pad's layer of keys; any key going down there makes the pad the last device used.
    static void SetPadKey(Key k, bool held);
    static void ResetPad();
    static InputDevice lastDevice() { return lastDevice_; }
    static void AddWheel(float notches) { wheel_ += notches; }
    static void Reset();
    // Asked once per press, where it goes down: true when the UI takes it (set by the game's
    // start-up, which knows the UI; without it every press reaches the game).
    static void SetUiPressTest(std::function<bool(Vector2 viewPixels)> test) { uiPressTest_ = std::move(test); }
    // The press now held went down on the UI.
    static bool pressOnUi() { return pressOnUi_; }

private:
    static inline bool pointerHeld_ = false;
    static inline bool pointerDown_ = false;
    static inline bool pointerUp_ = false;
    static inline Vector2 pointer_;
    static inline float wheel_ = 0.0f;
    static inline bool pressOnUi_ = false;
    static inline std::function<bool(Vector2)> uiPressTest_;
    static inline bool keys_[static_cast<int>(Key::Count)] = {};
    static inline bool keysDown_[static_cast<int>(Key::Count)] = {};
    static inline bool padKeys_[static_cast<int>(Key::Count)] = {};
    static inline bool padKeysDown_[static_cast<int>(Key::Count)] = {};
    static inline InputDevice lastDevice_ = InputDevice::Pointer;
};

}  // namespace engine

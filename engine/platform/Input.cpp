/*
 * Turns pointer, keyboard and pad reports into state that game code polls. SetPointer, SetKey and
 * SetPadKey compare the new held value with the stored one and raise one-frame flags only on a
 * change, so a repeated report is not a second press. BeginFrame clears those flags, so it has to
 * run before a frame's events are fed in, not after. The game's queries then merge both key layers
 * and hide presses that belong to the UI.
 */
#include "engine/platform/Input.h"

#include "engine/platform/Screen.h"

namespace engine {

namespace {
int Idx(Key k) { return static_cast<int>(k); }
}  // namespace

void Input::BeginFrame() {
    pointerDown_ = false;
    pointerUp_ = false;
    wheel_ = 0.0f;
    for (bool& k : keysDown_) k = false;
    for (bool& k : padKeysDown_) k = false;
}

void Input::SetPointer(bool held, Vector2 pos) {
    pointer_ = pos;
    if (held && !pointerHeld_) {
        pointerDown_ = true;
        lastDevice_ = InputDevice::Pointer;
        // The answer is kept until the next press, so the release still knows whose press it was,
        // even if the pointer has since moved off the button.
        pressOnUi_ = uiPressTest_ && uiPressTest_(pos);
    }
    if (!held && pointerHeld_) pointerUp_ = true;
    pointerHeld_ = held;
}

void Input::MovePointer(Vector2 pos) {
    if (pos.x != pointer_.x || pos.y != pointer_.y) lastDevice_ = InputDevice::Pointer;
    pointer_ = pos;
}

void Input::SetKey(Key k, bool held) {
    if (held && !keys_[Idx(k)]) {
        keysDown_[Idx(k)] = true;
        lastDevice_ = InputDevice::Keyboard;
    }
    keys_[Idx(k)] = held;
}

void Input::SetPadKey(Key k, bool held) {
    if (held && !padKeys_[Idx(k)]) {
        padKeysDown_[Idx(k)] = true;
        lastDevice_ = InputDevice::Pad;
    }
    padKeys_[Idx(k)] = held;
}

void Input::ResetPad() {
    for (bool& k : padKeys_) k = false;
    for (bool& k : padKeysDown_) k = false;
}

void Input::Reset() {
    // Clears the held state without raising pointerUp_, so a press cut short here does not read as
    // a release.
    pointerHeld_ = pointerDown_ = pointerUp_ = false;
    pressOnUi_ = false;
    pointer_ = {};
    wheel_ = 0.0f;
    for (bool& k : keys_) k = false;
    for (bool& k : keysDown_) k = false;
    ResetPad();
}

bool Input::GetKey(Key k) { return keys_[Idx(k)] || padKeys_[Idx(k)]; }
bool Input::GetKeyDown(Key k) { return keysDown_[Idx(k)] || padKeysDown_[Idx(k)]; }

// A steering key acts as a finger held on that half of the view.
static bool SteerKeyHeld() { return Input::GetKey(Key::Left) || Input::GetKey(Key::Right); }

// The real pointer as the game sees it: held, and not on the UI.
static bool GamePointerHeld() { return Input::pointerHeld() && !Input::pressOnUi(); }

bool Input::GetMouseButton(int button) { return button == 0 && (GamePointerHeld() || SteerKeyHeld()); }

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && ((pointerDown_ && !pressOnUi_) || GetKeyDown(Key::Left) || GetKeyDown(Key::Right));
}

bool Input::GetMouseButtonUp(int button) { return button == 0 && pointerUp_ && !pressOnUi_; }

Vector2 Input::mousePosition() {
    // A real press off the UI wins over the keys. With only Left held in a view 1080 wide, x is
    // 270.
    if (!GamePointerHeld() && SteerKeyHeld()) {
        float w = static_cast<float>(Screen::width());
        float h = static_cast<float>(Screen::height());
        // Both keys together cancel out to the middle column, which leaves the turn alone.
        float x = GetKey(Key::Left) && GetKey(Key::Right) ? w * 0.5f : (GetKey(Key::Left) ? w * 0.25f : w * 0.75f);
        return {x, h * 0.5f};
    }
    return pointer_;
}

}  // namespace engine

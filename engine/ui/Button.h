#pragma once
// A clickable UI element. The topmost interactable button under the pointer takes a click
// (press and release on it). Its target graphic (an Image on the same object) is tinted by state.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/platform/Input.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

struct ClickHandler {
    std::string name;  // "WS_MenuMain.On_StartGame": how scripts and dumps find the button
    std::function<void()> fn;
    std::string argument = {};  // what a handler taking one is called with ("13"), empty otherwise
};

class Button : public Component {
public:
    SKY_COMPONENT(Button)
    bool interactable = true;
    ColorBlock colors;
    ClickHandler onClick;
    // Desktop keyboard: a key that presses this button while it is visible and interactable
    // (Escape for pause), and whether Enter/Space presses it when no other button has focus.
    bool hasShortcut = false;
    Key shortcut = Key::Escape;
    // A second key that presses it too (the pad's Start on the pause button); Count for none.
    Key alsoShortcut = Key::Count;
    bool isDefault = false;

    Button();
    ~Button() override;

    // Runs the handler as a click would (used by keys and tests).
    void Press();

    // Takes pointer clicks and keys: interactable, enabled, and its object active in the scene.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    // The tint for the button's Image now: disabled, pressed, selected, highlighted or normal.
    // A disabled Button component leaves its image in the normal tint.
    Color CurrentTint() const;
    // The button last pressed by the pointer has the focus (until the pointer goes down
    // elsewhere): Enter presses it before any default button.
    bool IsSelected() const { return selected_ && IsInteractable(); }
    // The pointer holds it down (it draws squashed, and springs back when let go).
    bool IsHeldDown() const { return pointerDown_ && pointerInside_ && IsInteractable(); }
    // A press in progress comes to nothing (the pointer began dragging a list instead).
    void CancelPress() { pointerDown_ = false; }

private:
    friend class UiSystem;
    friend class UiNavigation;
    bool pointerInside_ = false;  // the pointer is over it and nothing above takes the pointer
    bool pointerDown_ = false;    // a press began on it and the pointer is still held
    bool selected_ = false;       // the last press began on it
};

}  // namespace engine

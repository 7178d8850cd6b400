#include "engine/ui/Button.h"

#include "engine/ui/UiTree.h"

namespace engine {

Button::Button() { UiTree::Track(this); }
Button::~Button() { UiTree::Untrack(this); }

void Button::Press() {
    // A copy, so a handler that rebinds this button does not pull the function out from under itself.
    std::function<void()> fn = onClick.fn;
    if (fn) fn();
}

Color Button::CurrentTint() const {
    if (!interactable) return colors.disabledColor;
    if (!isActiveAndEnabled()) return colors.normalColor;
    if (pointerDown_ && pointerInside_) return colors.pressedColor;
    if (selected_) return colors.selectedColor;
    if (pointerInside_) return colors.highlightedColor;
    return colors.normalColor;
}

}  // namespace engine

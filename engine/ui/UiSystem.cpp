#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiNavigation.h"
#include "engine/ui/UiTree.h"

namespace engine {

// Every program that builds a UI links this file; the UI is drawn over the world.
[[maybe_unused]] const bool kDrawnOverTheWorld =
    (RenderSystem::AddOverlay({0, &UiSystem::Render, &UiSystem::OnResize}), true);

namespace {

// Every live Button, active or not: a press in progress must be cleared even on a button that
// was hidden meanwhile.
const std::vector<Button*>& LiveButtons() {
    static std::vector<Button*> out;
    out.clear();
    for (Button* b : UiTree::AllButtons())
        if (!b->lifecycle().destroyed) out.push_back(b);
    return out;
}

// The button a key presses: the topmost visible, interactable one with that shortcut; for Enter
// otherwise the focused button, then the topmost default button.
Button* ButtonForKey(const std::vector<UiNode>& nodes, Key k) {
    for (int pass = 0; pass < (k == Key::Enter ? 3 : 1); ++pass)
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            if (it->Collapsed()) continue;
            for (Button* b : it->object->EachComponent<Button>()) {
                if (!b->IsInteractable()) continue;
                bool match = pass == 0   ? (b->hasShortcut && (b->shortcut == k || b->alsoShortcut == k))
                             : pass == 1 ? b->IsSelected()
                                         : b->isDefault;
                if (match) return b;
            }
        }
    return nullptr;
}

}  // namespace

Vector2 UiSystem::CanvasToView(Vector2 p) {
    float s = Canvas::ScaleFactor();
    float offsetX = (static_cast<float>(Screen::width()) - Canvas::kReferenceWidth * s) * 0.5f;
    return {offsetX + p.x * s, p.y * s};
}

Vector2 UiSystem::ViewToCanvas(Vector2 p) {
    float s = Canvas::ScaleFactor();
    if (s <= 0.0f) return {-1.0f, -1.0f};
    float offsetX = (static_cast<float>(Screen::width()) - Canvas::kReferenceWidth * s) * 0.5f;
    return {(p.x - offsetX) / s, p.y / s};
}

void UiSystem::ProcessInput() {
    static std::vector<UiNode> nodes;
    UiTree::Collect(nodes);
    const std::vector<Button*>& buttons = LiveButtons();

    // Edges come from the platform's flags and from the held state itself, so a press that was
    // fed in before the frame began (the scripted driver) still counts.
    const bool held = Input::pointerHeld();
    bool pressed = Input::pointerPressedThisFrame() || (held && !wasHeld_);
    bool released = Input::pointerReleasedThisFrame() || (!held && wasHeld_);
    wasHeld_ = held;

    const Vector2 pointer = ViewToCanvas(Input::pointerPosition());
    Button* top = UiTree::ButtonAt(nodes, pointer);
    Button* target = top && top->IsInteractable() ? top : nullptr;
    // A press that has become a drag of a list no longer clicks when let go.
    if (held) UiNavigation::TrackDrag(nodes, pointer, buttons);

    std::vector<Button*> clicks;
    auto press = [&] {
        // A press anywhere moves the focus: to the button under it, or away from all.
        for (Button* b : buttons) b->pointerDown_ = b->selected_ = false;
        if (target) target->pointerDown_ = target->selected_ = true;
    };
    auto release = [&] {
        for (Button* b : buttons) {
            if (b->pointerDown_ && b == target) clicks.push_back(b);
            b->pointerDown_ = false;
        }
    };
    // Held with both edges: it went up and came down again within the frame.
    if (pressed && released && held) {
        release();
        press();
    } else {
        if (pressed) press();
        if (released) release();
    }
    UiNavigation::PointerEdges(nodes, pressed, released, pointer);
    for (Button* b : buttons) {
        b->pointerInside_ = b == target;
        // A button that stops taking clicks mid-press loses the press and the focus.
        if (!b->IsInteractable()) {
            if (b->selected_) UiNavigation::FocusedButtonWentAway();
            b->pointerDown_ = b->selected_ = false;
        }
    }

    UiNavigation::KeyEdges went = {};
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        bool down = Input::GetKey(static_cast<Key>(i));
        went[i] = Input::GetKeyDown(static_cast<Key>(i)) || (down && !keyWasHeld_[i]);
        keyWasHeld_[i] = down;
    }
    UiNavigation::Keys(nodes, buttons, went, pointer);
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        Key k = static_cast<Key>(i);
        // With the focus on a list itself, Enter has nothing to press.
        if (!went[i] || (k == Key::Enter && UiNavigation::FocusOnList())) continue;
        if (Button* b = ButtonForKey(nodes, k)) clicks.push_back(b);
    }

    // Handlers run last, with the UI state settled; one may hide or disable a later button.
    for (Button* b : clicks)
        if (b->IsInteractable()) b->Press();
}

void UiSystem::OnResize() {
    TextRenderer::Clear();
    SpriteCache::Clear();
}

bool UiSystem::ButtonTakesPress(Vector2 viewPixels) {
    return UiTree::ButtonAt(UiTree::Collect(), ViewToCanvas(viewPixels)) != nullptr;
}

Button* UiSystem::FindButton(std::string_view handler) {
    std::vector<Button*> visible = VisibleButtons();
    // The topmost one, as that is the one a click on its centre reaches.
    for (auto it = visible.rbegin(); it != visible.rend(); ++it)
        if ((*it)->onClick.name == handler && (*it)->IsInteractable()) return *it;
    return nullptr;
}

Button* UiSystem::FindBoundButton(std::string_view handler, std::string_view argument) {
    // Every button shown, its component switched off or not (one that is off still shows; it
    // just ignores presses). An interactable one first, the topmost, as a click reaches it.
    Button* shown = nullptr;
    std::vector<UiNode> nodes = UiTree::Collect();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (it->Collapsed()) continue;
        for (Button* b : it->object->EachComponent<Button>()) {
            if (b->onClick.name != handler || b->onClick.argument != argument) continue;
            if (b->IsInteractable()) return b;
            if (!shown) shown = b;
        }
    }
    return shown;
}

Vector2 UiSystem::ButtonCentre(const Button& b) {
    UiRect r = UiFrame::Of(b.gameObject()).CanvasRect();
    return CanvasToView({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

std::vector<Text*> UiSystem::VisibleTexts() {
    std::vector<Text*> out;
    for (const UiNode& n : UiTree::Collect()) {
        if (n.Collapsed()) continue;
        for (Text* t : n.object->EachComponent<Text>())
            if (t->enabled()) out.push_back(t);
    }
    return out;
}

std::vector<Button*> UiSystem::VisibleButtons() {
    std::vector<Button*> out;
    for (const UiNode& n : UiTree::Collect()) {
        if (n.Collapsed()) continue;
        for (Button* b : n.object->EachComponent<Button>())
            if (b->enabled()) out.push_back(b);
    }
    return out;
}

void UiSystem::ResetInput() {
    UiNavigation::Reset();
    wasHeld_ = false;
    for (bool& k : keyWasHeld_) k = false;
}

}  // namespace engine

#pragma once
// Input and drawing for all canvases.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Input.h"

struct SDL_Renderer;

namespace engine {

class Button;
class Text;

class UiSystem {
public:
    // Before the frame's Updates: pointer clicks and key shortcuts reach buttons. Press and
    // release edges are seen from the held state too, so input fed in before the frame began
    // counts. Handlers run after the UI state of the frame is settled.
    static void ProcessInput();
    // After the world: every active canvas, its elements in hierarchy order.
    static void Render(SDL_Renderer* renderer);
    static void OnResize();  // drop cached text and sprite textures
    // A press going down at this point (game-view pixels) lands on a button, which takes it
    // (interactable or not): the game's pointer never sees such a press.
    static bool ButtonTakesPress(Vector2 viewPixels);
    // The visible, interactable button bound to the handler (driver "click"), or null.
    static Button* FindButton(std::string_view handler);
    // The visible button bound to the handler with that argument: the topmost interactable one,
    // else the topmost that ignores presses (so a caller can tell "not there" from "not taking
    // clicks"), or null. Buttons of a scrolling list count whether or not they are scrolled
    // into view.
    static Button* FindBoundButton(std::string_view handler, std::string_view argument);
    // Centre of a button in game-view pixels, bottom-left origin.
    static Vector2 ButtonCentre(const Button& b);
    // What a frame draws, in draw order: enabled components on objects active under an active,
    // enabled canvas, leaving out anything scaled to nothing.
    static std::vector<Text*> VisibleTexts();
    static std::vector<Button*> VisibleButtons();

    // Canvas reference units to game-view pixels (both bottom-left origin) and back. The canvas
    // is scaled by the view height and centred across the view's width.
    static Vector2 CanvasToView(Vector2 canvasPoint);
    static Vector2 ViewToCanvas(Vector2 viewPixels);
    // Forgets the pointer and keys seen so far (a fresh run or a test).
    static void ResetInput();

private:
    static inline bool wasHeld_ = false;
    static inline bool keyWasHeld_[static_cast<int>(Key::Count)] = {};
};

}  // namespace engine

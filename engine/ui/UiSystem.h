#pragma once
// Input and drawing for all canvases.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;

namespace engine {

class Button;
class Text;

class UiSystem {
public:
    // Before the frame's Updates: pointer clicks and key shortcuts reach buttons.
    static void ProcessInput();
    // After the world: every active canvas, its elements in hierarchy order.
    static void Render(SDL_Renderer* renderer);
    static void OnResize();  // drop cached text and sprite textures
    // The visible, interactable button bound to the handler (driver "click"), or null.
    static Button* FindButton(std::string_view handler);
    // Centre of a button in game-view pixels, bottom-left origin.
    static Vector2 ButtonCentre(const Button& b);
    static std::vector<Text*> VisibleTexts();
    static std::vector<Button*> VisibleButtons();
};

}  // namespace engine

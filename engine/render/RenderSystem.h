#pragma once
// Draws one frame: the world through the main camera into the letterboxed game view, then every
// UI canvas on top. Works on a window renderer and on the headless software renderer alike.
#include <vector>

#include "engine/render/SpriteDraw.h"

struct SDL_Renderer;

namespace engine {

class RenderSystem {
public:
    static void Init(SDL_Renderer* renderer);
    static void Shutdown();
    static SDL_Renderer* renderer() { return renderer_; }
    // Called when the drawable size or density changes: cached sprites are rasterised anew.
    static void OnResize();
    // Black bars over the whole drawable, the camera's background over the game view, the sprites
    // in draw order, then the UI. The viewport stays on the game view while the UI draws.
    static void RenderFrame();

    // This frame's sprites as RenderFrame would draw them, sorted and culled to the view, without
    // drawing anything. The list is reused from frame to frame.
    static const std::vector<SpriteDraw>& CollectDrawList();

private:
    static void DrawSprite(const SpriteDraw& d);

    static inline SDL_Renderer* renderer_ = nullptr;
    static inline std::vector<SpriteDraw> drawList_;
};

}  // namespace engine

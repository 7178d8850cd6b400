#pragma once
// Draws one frame: the world through the main camera into the letterboxed game view, then every
// UI canvas on top. Works on a window renderer and on the headless software renderer alike.
struct SDL_Renderer;

namespace engine {

class RenderSystem {
public:
    static void Init(SDL_Renderer* renderer);
    static void Shutdown();
    static SDL_Renderer* renderer() { return renderer_; }
    // Called when the drawable size or density changes: cached sprites are rasterised anew.
    static void OnResize();
    static void RenderFrame();

private:
    static inline SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine

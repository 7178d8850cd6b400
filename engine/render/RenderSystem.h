#pragma once
// Draws one frame: the world through every camera (the main one fills the letterboxed game view,
// others their own rects over it), then every UI canvas on top. Works on a window renderer and on
// the headless software renderer alike.
#include <cstddef>
#include <vector>

#include "engine/render/SpriteDraw.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

class Camera;

class RenderSystem {
public:
    static void Init(SDL_Renderer* renderer);
    static void Shutdown();
    static SDL_Renderer* renderer() { return renderer_; }
    // Called when the drawable size or density changes: cached sprites are rasterised anew.
    static void OnResize();

    // What a layer above draws over the world (the UI, and over everything the ads stand-in),
    // lowest order first, and what it redoes when the window changes size. Each registers itself.
    struct Overlay {
        int order;
        void (*render)(SDL_Renderer* renderer);
        void (*resize)();
    };
    static void AddOverlay(Overlay overlay);
    // Black letterbox bars, then for each camera in depth order its background over its rect and
    // its sprites in draw order, then the UI. The viewport stays on the game view while the UI
    // draws.
    static void RenderFrame();

    // This frame's sprites as RenderFrame would draw them through the main camera (or the given
    // one), sorted and culled to its view, without drawing anything. Coordinates are pixels of
    // the camera's rect. The list is reused from call to call.
    static const std::vector<SpriteDraw>& CollectDrawList();
    static const std::vector<SpriteDraw>& CollectDrawList(const Camera& camera);

private:
    static void DrawSprite(const SpriteDraw& d, const SDL_Rect& viewport);
    // The index of the lowest drawing that shows: those under a solid one that covers the whole
    // viewport are hidden, and so is the background (draws.size() when nothing covers it).
    static size_t FirstShown(const std::vector<SpriteDraw>& draws, const SDL_Rect& viewport);

    static inline SDL_Renderer* renderer_ = nullptr;
    static inline std::vector<SpriteDraw> drawList_;
};

}  // namespace engine

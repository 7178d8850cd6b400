#pragma once
// The game view: a 9:16 portrait area letterboxed inside the window's drawable pixels.
#include "engine/core/Math.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

class Screen {
public:
    static constexpr float kAspect = 9.0f / 16.0f;

    // Game-view size in pixels (what the game calls the screen).
    static int width() { return view_.w; }
    static int height() { return view_.h; }
    // The game view inside the drawable, top-left origin (for the renderer).
    static PixelRect view() { return view_; }
    static PixelRect drawable() { return drawable_; }
    // Safe area in game-view pixels, origin bottom-left (the whole view on desktop).
    static Rect safeArea() { return safeArea_; }
    // Drawable pixels per window point: 2 on a high-density display.
    static float pixelDensity() { return density_; }

    // Fits the largest 9:16 area into the drawable, centred.
    static void SetDrawableSize(int w, int h, float density);
    static void SetSafeArea(Rect r) { safeArea_ = r; }
    static PixelRect Letterbox(int w, int h);

private:
    static inline PixelRect drawable_{0, 0, 1080, 1920};
    static inline PixelRect view_{0, 0, 1080, 1920};
    static inline Rect safeArea_{0, 0, 1080, 1920};
    static inline float density_ = 1.0f;
};

}  // namespace engine

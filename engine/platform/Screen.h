#pragma once
// The game view inside the window's drawable pixels. 9:16 is the designed frame; a taller
// window, up to 9:21, is filled whole (the world keeps its height and shows a little less
// width, the interface anchors to the edges); a window wider than 9:16 or taller than 9:21 is
// boxed, centred.
#include "engine/core/Math.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

// What notches and rounded corners cover at each edge of the drawable, in drawable pixels.
struct SafeInsets {
    float top = 0, bottom = 0, left = 0, right = 0;
};

class Screen {
public:
    static constexpr float kAspect = 9.0f / 16.0f;
    // The tallest view filled whole, width : height.
    static constexpr int kTallestWidth = 9;
    static constexpr int kTallestHeight = 21;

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

    // Fits the view into the drawable (see above); the safe area follows from the insets.
    static void SetDrawableSize(int w, int h, float density);
    static void SetSafeArea(Rect r) { safeArea_ = r; }
    // Kept across resizes: the safe area is the view less what the insets cover of it.
    static void SetSafeInsets(SafeInsets insets);
    static PixelRect Letterbox(int w, int h);

private:
    static inline PixelRect drawable_{0, 0, 1080, 1920};
    static inline PixelRect view_{0, 0, 1080, 1920};
    static inline Rect safeArea_{0, 0, 1080, 1920};
    static inline float density_ = 1.0f;
    static inline SafeInsets insets_{};

    static void ApplySafeInsets();
};

}  // namespace engine

#include "engine/platform/Screen.h"

#include <cmath>

namespace engine {

PixelRect Screen::Letterbox(int w, int h) {
    if (w <= 0 || h <= 0) return {0, 0, 0, 0};
    // Height-limited unless the window is narrower than 9:16.
    int viewH = h;
    int viewW = static_cast<int>(std::lround(static_cast<double>(h) * 9.0 / 16.0));
    if (viewW > w) {
        viewW = w;
        viewH = static_cast<int>(std::lround(static_cast<double>(w) * 16.0 / 9.0));
    }
    return {(w - viewW) / 2, (h - viewH) / 2, viewW, viewH};
}

void Screen::SetDrawableSize(int w, int h, float density) {
    drawable_ = {0, 0, w, h};
    view_ = Letterbox(w, h);
    density_ = density > 0.0f ? density : 1.0f;
    safeArea_ = {0.0f, 0.0f, static_cast<float>(view_.w), static_cast<float>(view_.h)};
}

}  // namespace engine

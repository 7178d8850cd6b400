#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect Screen::Letterbox(int w, int h) {
    if (w <= 0 || h <= 0) return {0, 0, 0, 0};
    const long long wide = static_cast<long long>(w), high = static_cast<long long>(h);
    int viewW = w;
    int viewH = h;
    if (wide * 16 > high * 9) {
        // Wider than 9:16: the designed frame, as high as the window.
        viewW = static_cast<int>(std::lround(static_cast<double>(h) * 9.0 / 16.0));
    } else if (wide * kTallestHeight < high * kTallestWidth) {
        // Taller than the tallest frame filled: as wide as the window.
        viewH = static_cast<int>(std::lround(static_cast<double>(w) * kTallestHeight / kTallestWidth));
    }
    return {(w - viewW) / 2, (h - viewH) / 2, viewW, viewH};
}

void Screen::SetDrawableSize(int w, int h, float density) {
    drawable_ = {0, 0, w, h};
    view_ = Letterbox(w, h);
    density_ = density > 0.0f ? density : 1.0f;
    ApplySafeInsets();
}

void Screen::SetSafeInsets(SafeInsets insets) {
    insets_ = insets;
    ApplySafeInsets();
}

void Screen::ApplySafeInsets() {
    // The part of the view clear of the drawable's insets, origin at the view's bottom-left.
    const float left = std::max(0.0f, insets_.left - static_cast<float>(view_.x));
    const float right = std::max(0.0f, insets_.right - static_cast<float>(drawable_.w - view_.x - view_.w));
    const float top = std::max(0.0f, insets_.top - static_cast<float>(view_.y));
    const float bottom = std::max(0.0f, insets_.bottom - static_cast<float>(drawable_.h - view_.y - view_.h));
    const float w = static_cast<float>(view_.w), h = static_cast<float>(view_.h);
    safeArea_ = {std::min(left, w), std::min(bottom, h), std::max(0.0f, w - left - right),
                 std::max(0.0f, h - top - bottom)};
}

}  // namespace engine

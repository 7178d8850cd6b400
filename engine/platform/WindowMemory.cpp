/*
 * Maps a window place to six keys of the shared settings file and back, and checks a place against
 * the displays. Load() does not call Fits(), so a caller must test the loaded rectangle itself
 * before using it.
 */
#include "engine/platform/WindowMemory.h"

#include <climits>

#include "engine/platform/SettingsFile.h"

namespace engine {

namespace {
constexpr const char* kX = "window.x";
constexpr const char* kY = "window.y";
constexpr const char* kWidth = "window.width";
constexpr const char* kHeight = "window.height";
constexpr const char* kDisplay = "window.display";
constexpr const char* kFullscreen = "window.fullscreen";
// Zero and negative numbers are real positions on a multi-display desktop, so the mark for "no
// value" is the lowest int.
constexpr int kMissing = INT_MIN;
}  // namespace

std::optional<WindowPlace> WindowMemory::Load() {
    const SettingsFile& settings = SettingsFile::Instance();
    WindowPlace place;
    place.rect = {settings.GetInt(kX, kMissing), settings.GetInt(kY, kMissing), settings.GetInt(kWidth, kMissing),
                  settings.GetInt(kHeight, kMissing)};
    // GetInt also returns the mark for text that is no number, so one damaged value drops the
    // whole place.
    if (place.rect.x == kMissing || place.rect.y == kMissing || place.rect.w == kMissing || place.rect.h == kMissing)
        return std::nullopt;
    place.display = settings.GetInt(kDisplay, 0);
    place.fullscreen = settings.GetBool(kFullscreen, false);
    return place;
}

bool WindowMemory::Store(const WindowPlace& place) {
    SettingsFile& settings = SettingsFile::Instance();
    settings.SetInt(kX, place.rect.x);
    settings.SetInt(kY, place.rect.y);
    settings.SetInt(kWidth, place.rect.w);
    settings.SetInt(kHeight, place.rect.h);
    settings.SetInt(kDisplay, place.display);
    settings.SetBool(kFullscreen, place.fullscreen);
    // Writes any other pending settings too, and nothing at all when no value differs from what is
    // held.
    return settings.Save();
}

bool WindowMemory::Fits(const PixelRect& window, const std::vector<PixelRect>& displays) {
    if (window.w < kMinimumSide || window.h < kMinimumSide) return false;
    // In 64 bits: a stored place may hold any int, and its far edge must not wrap around.
    const long long right = static_cast<long long>(window.x) + window.w;
    const long long bottom = static_cast<long long>(window.y) + window.h;
    // Edges may touch: at x = 1720 a window 200 wide ends at 1920 and fits a display of that width
    // at 0; at 1721 it does not. A window spanning two displays fits neither.
    for (const PixelRect& d : displays)
        if (window.x >= d.x && window.y >= d.y && right <= static_cast<long long>(d.x) + d.w &&
            bottom <= static_cast<long long>(d.y) + d.h)
            return true;
    return false;
}

}  // namespace engine

#pragma once
// Where the window was left: its size and position in points (while windowed), the display it
// was on and whether it was fullscreen, kept in the settings file under "window." and put back at
// the next start. A place that no longer lies on any display (a monitor unplugged, a smaller
// resolution) is not used.
#include <optional>
#include <vector>

#include "engine/platform/Screen.h"

namespace engine {

struct WindowPlace {
    PixelRect rect;  // the windowed size and position, points, top-left of the display space
    int display = 0;
    bool fullscreen = false;
};

class WindowMemory {
public:
    // A window smaller than this (points) is not one anybody meant to keep.
    static constexpr int kMinimumSide = 100;

    // The place last stored, or nothing when none was (or it does not read as a place).
    static std::optional<WindowPlace> Load();
    // Stores it and writes the settings file.
    static bool Store(const WindowPlace& place);
    // Whether the window fits wholly on one of the displays (their bounds, points).
    static bool Fits(const PixelRect& window, const std::vector<PixelRect>& displays);
};

}  // namespace engine

#pragma once
// The window's icon (what a taskbar and a window switcher show), drawn from the game's SVG.
#include <string>

struct SDL_Window;

namespace engine {

// Rasterises the SVG at `size` pixels square and gives it to the window; false (and the window
// keeps the desktop's default icon) when the file cannot be drawn.
bool SetWindowIconFromSvg(SDL_Window* window, const std::string& svgPath, int size = 128);

}  // namespace engine

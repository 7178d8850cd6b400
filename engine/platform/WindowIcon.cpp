/*
 * Loads an SVG through SDL_image at the wanted size and sets it as the window's icon, logging the
 * SDL error when that fails.
 */
#include "engine/platform/WindowIcon.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

bool SetWindowIconFromSvg(SDL_Window* window, const std::string& svgPath, int size) {
    if (!window) return false;
    SDL_RWops* in = SDL_RWFromFile(svgPath.c_str(), "rb");
    SDL_Surface* icon = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
    // The loader leaves the stream open, so it is closed here whether or not drawing worked.
    if (in) SDL_RWclose(in);
    if (!icon) {
        LogError("window icon %s: %s", svgPath.c_str(), SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own converted copy.
    SDL_FreeSurface(icon);
    return true;
}

}  // namespace engine

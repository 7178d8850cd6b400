#pragma once
// Draws the keyboard focus ring: a rounded band in the ring colour, edged in the outline colour,
// around a rectangle of game-view pixels (top-left origin, as SDL draws).
#include <SDL.h>

namespace engine {

class FocusNavigation;

void DrawFocusRing(SDL_Renderer* renderer, SDL_FRect around, const FocusNavigation& style, float pixelsPerUnit);

}  // namespace engine

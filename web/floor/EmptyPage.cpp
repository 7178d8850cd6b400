// The floor the page is measured against: an empty SDL page built with the same libraries and
// flags as the game's page. It fills a canvas with the sky colour on the browser's first frame,
// as the game's page draws its menu, and tells the page when that frame is drawn.
#include <SDL.h>
#include <emscripten.h>

namespace {
SDL_Renderer* renderer = nullptr;
bool shown = false;

void Frame() {
    SDL_SetRenderDrawColor(renderer, 0xC5, 0xE9, 0xE9, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (!shown) {
        shown = true;
        EM_ASM(if (Module['onFirstFrame']) Module['onFirstFrame'](););
    }
}
}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, 390, 844, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}

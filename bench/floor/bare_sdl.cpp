// The floor the start-up benchmark compares the game with: a bare SDL2 program that shows one
// frame and quits, measured from outside the same way as the game.
//   bare_sdl --headless      a software renderer drawing one 1080 x 1920 frame into memory
//   bare_sdl --window W H    a window of W x H points, one frame presented
// After the frame it prints "first frame shown" on stderr; with --stay it then goes on presenting
// at the display's rate until it is closed or sent SIGTERM (the idle CPU floor).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
    bool stay = argc > 1 && std::strcmp(argv[argc - 1], "--stay") == 0;
    int w = argc > 3 ? std::atoi(argv[2]) : 540;
    int h = argc > 3 ? std::atoi(argv[3]) : 960;
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (headless) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    } else {
        window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
        renderer =
            window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    }
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0xC5, 0xE9, 0xE9, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fprintf(stderr, "first frame shown\n");
    std::fflush(stderr);
    bool quit = !stay;
    while (!quit) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);  // as the game does where vsync does not wait
    }
    SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}

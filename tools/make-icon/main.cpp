// skyward-make-icon: renders the application icon's SVG as a square PNG of one size, for the
// icon theme the install puts it in.   skyward-make-icon ICON.svg SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: skyward-make-icon ICON.svg SIZE OUT.png\n");
        return 2;
    }
    char* end = nullptr;
    long size = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || size < 1 || size > 4096) {
        std::fprintf(stderr, "skyward-make-icon: SIZE must be 1..4096\n");
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* icon = in ? IMG_LoadSizedSVG_RW(in, static_cast<int>(size), static_cast<int>(size)) : nullptr;
    if (in) SDL_RWclose(in);
    if (!icon || icon->w != size || icon->h != size) {
        std::fprintf(stderr, "skyward-make-icon: cannot render %s at %ld pixels: %s\n", argv[1], size, SDL_GetError());
        return 1;
    }
    int ok = IMG_SavePNG(icon, argv[3]);
    SDL_FreeSurface(icon);
    if (ok != 0) {
        std::fprintf(stderr, "skyward-make-icon: cannot write %s: %s\n", argv[3], SDL_GetError());
        return 1;
    }
    return 0;
}

#pragma once
// The floor for drawing a frame with SDL's software renderer: what any SDL program pays to clear
// a 1080 x 1920 frame and blend 300 sprites of 128 x 128 pixels (a soft disc, so the blender
// works on every pixel) at whole-pixel positions, about 2.4 screens of pixels.
#include <SDL.h>

#include <vector>

#include "engine/core/Random.h"

namespace bench {

struct BareSdlFloor {
    static constexpr int kSprites = 300;
    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Rect> places;

    explicit BareSdlFloor(SDL_Renderer* r, int width = 1080, int height = 1920) : renderer(r) {
        constexpr int kSide = 128;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* px = static_cast<Uint32*>(s->pixels);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                int dx = x - kSide / 2, dy = y - kSide / 2;
                Uint32 a = dx * dx + dy * dy < (kSide / 2) * (kSide / 2) ? 230u : 0u;
                px[y * (s->pitch / 4) + x] = (a << 24) | 0x3A86FFu;
            }
        texture = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        engine::Random::InitState(5);
        for (int i = 0; i < kSprites; ++i)
            places.push_back(
                {engine::Random::Range(0, width - kSide), engine::Random::Range(0, height - kSide), kSide, kSide});
    }
    ~BareSdlFloor() { SDL_DestroyTexture(texture); }
    BareSdlFloor(const BareSdlFloor&) = delete;
    BareSdlFloor& operator=(const BareSdlFloor&) = delete;
    void Draw() const {
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0xC5, 0xE9, 0xE9, 255);
        SDL_RenderClear(renderer);
        for (const SDL_Rect& r : places) SDL_RenderCopy(renderer, texture, nullptr, &r);
        SDL_RenderFlush(renderer);
    }
};

}  // namespace bench

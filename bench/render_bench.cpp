// Rendering 300 sprites into a 1080 x 1920 view with the offscreen (software) renderer, as the
// driver and headless runs draw. Also the draw-list build alone, which the window renderer shares.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

struct Offscreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    Offscreen() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        Screen::SetDrawableSize(kWidth, kHeight, 1.0f);
        RenderSystem::Init(renderer);
    }
    ~Offscreen() {
        RenderSystem::Shutdown();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// A sky's worth of the game's own sprites spread over the view, in several layers.
void BuildSprites(int count) {
    World::Reset();
    Random::InitState(3);
    SortingLayers::Define({"Background", "Clouds", "Default", "Bonus", "Enemies", "Player"});
    GameObject& cam = GameObject::Create("camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().orthographicSize = 10.0f;

    const std::array<const char*, 8> files = {"cloud_white_0.svg", "bird_0.svg",       "balloon_0.svg",
                                              "airplane_0.svg",    "coin.svg",         "asteroid_big_0.svg",
                                              "alien_0.svg",       "cloud_black_0.svg"};
    const std::array<const char*, 4> layers = {"Clouds", "Enemies", "Bonus", "Default"};
    for (int i = 0; i < count; ++i) {
        GameObject& o = GameObject::Create("sprite");
        o.transform().SetPosition({Random::Range(-5.6f, 5.6f), Random::Range(-10.0f, 10.0f), 0});
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.sprite.file = files[static_cast<size_t>(i) % files.size()];
        sr.sprite.size = {1.6f, 1.2f};
        sr.sortingLayerName = layers[static_cast<size_t>(i) % layers.size()];
        sr.sortingOrder = i % 5;
    }
}

void BM_Render300Sprites(benchmark::State& state) {
    Offscreen target;
    BuildSprites(300);
    RenderSystem::RenderFrame();  // rasterise every sprite once into the cache
    for (auto _ : state) {
        RenderSystem::RenderFrame();
        benchmark::ClobberMemory();
    }
    World::Reset();
}
BENCHMARK(BM_Render300Sprites)->Unit(benchmark::kMillisecond);

void BM_DrawList300Sprites(benchmark::State& state) {
    Offscreen target;
    BuildSprites(300);
    for (auto _ : state) benchmark::DoNotOptimize(RenderSystem::CollectDrawList().size());
    World::Reset();
}
BENCHMARK(BM_DrawList300Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace

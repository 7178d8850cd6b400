// Rendering 300 sprites into a 1080 x 1920 view with the offscreen (software) renderer, as the
// driver and headless runs draw, against a floor measured in the same run: bare SDL drawing 300
// alpha-blended 128-pixel sprites into the same surface. The counter `ratio` is the game's frame
// over the floor's (medians of frames drawn alternately, so both see the same machine load).
// Also the draw-list build alone, which the window renderer shares.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "bench/support/BareSdlFloor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kSprites = bench::BareSdlFloor::kSprites;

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

// A sky's worth of the game's own sprites spread over the view, in several layers, about the
// floor's sprite area each (154 x 115 pixels).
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

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

template <class F>
double TimeMs(F&& f) {
    auto begin = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

void BM_Render300Sprites(benchmark::State& state) {
    Offscreen target;
    bench::BareSdlFloor floor(target.renderer);
    BuildSprites(kSprites);
    // Two frames: every sprite's raster is made at its drawn size before timing starts.
    RenderSystem::RenderFrame();
    RenderSystem::RenderFrame();
    const unsigned long long rasterised = SpriteCache::RasteriseCount();
    std::vector<double> game, bare;
    for (auto _ : state) {
        bare.push_back(TimeMs([&] { floor.Draw(); }));
        double ms = TimeMs([] {
            RenderSystem::RenderFrame();
            SDL_RenderFlush(RenderSystem::renderer());
        });
        game.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["floorMs"] = Median(bare);
    state.counters["gameMs"] = Median(game);
    state.counters["ratio"] = Median(game) / Median(bare);
    state.counters["rastersPerFrame"] = static_cast<double>(SpriteCache::RasteriseCount() - rasterised) /
                                        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    World::Reset();
}
BENCHMARK(BM_Render300Sprites)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DrawList300Sprites(benchmark::State& state) {
    Offscreen target;
    BuildSprites(kSprites);
    for (auto _ : state) benchmark::DoNotOptimize(RenderSystem::CollectDrawList().size());
    World::Reset();
}
BENCHMARK(BM_DrawList300Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace

// A dense flight frame drawn as the driver draws it (SDL's software renderer, 1080 x 1920) at
// heights 0, 300 and 650, against a floor measured in the same run: bare SDL clearing the frame
// and blending 300 sprites (support/BareSdlFloor.h), drawn alternately with the game's frames so
// both see the same machine. Counters: medians in milliseconds, `ratio` game / floor, and
// `overdraw`, the pixels the frame asks SDL to fill per screen pixel (support/DrawnPixels.h
// counts them at SDL's drawing calls), for the world and the interface together, and `cleared`,
// the screens cleared (by the renderer's clear, counted apart from the drawing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/support/BareSdlFloor.h"
#include "bench/support/DrawnPixels.h"
#include "bench/support/FlightAtHeight.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

template <class F>
double TimeMs(F&& f) {
    const auto begin = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

void BM_FlightFrameDrawn(benchmark::State& state) {
    bench::FlightAtHeight flight;
    flight.live = true;
    flight.Load(static_cast<float>(state.range(0)));
    SDL_Renderer* renderer = engine::RenderSystem::renderer();
    bench::BareSdlFloor floor(renderer);
    // Two frames first: every sprite's raster is made at its drawn size before timing starts.
    for (int i = 0; i < 2; ++i) engine::RenderSystem::RenderFrame();
    const double screen = static_cast<double>(engine::Screen::drawable().w) * engine::Screen::drawable().h;
    std::vector<double> game, bare, overdraw, cleared;
    for (auto _ : state) {
        flight.Frame();
        bare.push_back(TimeMs([&] { floor.Draw(); }));
        drawn_pixels::Begin();
        const double ms = TimeMs([&] {
            engine::RenderSystem::RenderFrame();
            SDL_RenderFlush(renderer);
        });
        overdraw.push_back(drawn_pixels::End() / screen);
        cleared.push_back(drawn_pixels::cleared / screen);
        game.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["floorMs"] = Median(bare);
    state.counters["gameMs"] = Median(game);
    state.counters["ratio"] = Median(game) / Median(bare);
    state.counters["overdraw"] = Median(overdraw);
    state.counters["cleared"] = Median(cleared);
    state.counters["inPlay"] = flight.ShareInPlay();
}
BENCHMARK(BM_FlightFrameDrawn)
    ->Arg(0)
    ->Arg(300)
    ->Arg(650)
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

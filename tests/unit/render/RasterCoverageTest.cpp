/*
 * Paints small 32-bit surfaces, has RasterCoverage::Of scan them, and compares the parts, opaque
 * flag and empty share it reports with a table. Sizes and dots are mostly written in multiples of
 * kCell, so the expected rectangles follow the cell grid. Surface() makes the input and the caller
 * frees it. The last test covers input with no alpha to read: a 24-bit surface and a null pointer.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RasterCoverage.h"

using engine::RasterCoverage;
using Part = RasterCoverage::Part;

namespace {

struct Dot {
    int x, y;
    Uint8 alpha;
};

// A w x h surface, transparent (or solid) everywhere but at the given pixels.
SDL_Surface* Surface(int w, int h, Uint8 ground, const std::vector<Dot>& dots) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(s->pixels);
    // Even a fully transparent ground pixel keeps a colour, so a scan that looked at the whole
    // pixel instead of its alpha would find nothing empty.
    for (int i = 0; i < w * h; ++i) px[i] = static_cast<Uint32>(ground) << 24 | 0x3A86FFu;
    // The pitch counts bytes, so a quarter of it is the number of pixels in a row.
    for (const Dot& d : dots) px[d.y * (s->pitch / 4) + d.x] = static_cast<Uint32>(d.alpha) << 24 | 0xFF0000u;
    return s;
}

TEST(RasterCoverageTest, PartsCoverEveryCellWithSomethingInItAndNothingElse) {
    constexpr int C = RasterCoverage::kCell;
    struct Case {
        const char* what;
        int w, h;
        Uint8 ground;
        std::vector<Dot> dots;
        std::vector<Part> parts;
        bool opaque;
        float emptyShare;
    };
    // Empty share goes by area, not by cells. In the ragged case the dot's corner cell is only 4 x
    // 2, so 8 of the (C + 4) * (C + 2) pixels are covered. A single dot of alpha 1 fills its cell:
    // at (C + 1, 2C + 3) the part starts at (C, 2C) and 8 of 9 cells stay empty.
    const Case cases[] = {
        {"all transparent", 2 * C, 2 * C, 0, {}, {}, false, 1.0f},
        {"all solid: one part", 2 * C, 2 * C, 255, {}, {{0, 0, 2 * C, 2 * C}}, true, 0.0f},
        {"solid but one faint pixel", 2 * C, C, 255, {{5, 5, 254}}, {{0, 0, 2 * C, C}}, false, 0.0f},
        {"one dot: its cell", 3 * C, 3 * C, 0, {{C + 1, 2 * C + 3, 1}}, {{C, 2 * C, C, C}}, false, 8.0f / 9.0f},
        {"two dots in a row: one run", 3 * C, C, 0, {{0, 0, 9}, {C + 5, 7, 9}}, {{0, 0, 2 * C, C}}, false, 1.0f / 3.0f},
        {"a column of dots grows down",
         2 * C,
         3 * C,
         0,
         {{C, 0, 9}, {C, C, 9}, {C, 2 * C, 9}},
         {{C, 0, C, 3 * C}},
         false,
         0.5f},
        {"ragged edge cells are cut to the raster",
         C + 4,
         C + 2,
         0,
         {{C + 3, C + 1, 9}},
         {{C, C, 4, 2}},
         false,
         1.0f - 8.0f / static_cast<float>((C + 4) * (C + 2))},
        {"runs that differ stay apart",
         3 * C,
         2 * C,
         0,
         {{0, 0, 9}, {C, 0, 9}, {0, C, 9}},
         {{0, 0, 2 * C, C}, {0, C, C, C}},
         false,
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* s = Surface(c.w, c.h, c.ground, c.dots);
        RasterCoverage coverage = RasterCoverage::Of(s);
        // Freed before the results are read, so the coverage must hold its own data and not point
        // into the pixels.
        SDL_FreeSurface(s);
        EXPECT_EQ(coverage.parts(), c.parts);
        EXPECT_EQ(coverage.opaque(), c.opaque);
        EXPECT_NEAR(coverage.emptyShare(), c.emptyShare, 1e-5f);
    }
}

TEST(RasterCoverageTest, ASurfaceItCannotReadCountsAsSomethingEverywhere) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 24, SDL_PIXELFORMAT_RGB24);
    RasterCoverage coverage = RasterCoverage::Of(s);
    SDL_FreeSurface(s);
    EXPECT_EQ(coverage.parts(), (std::vector<Part>{{0, 0, 40, 20}}));
    EXPECT_FALSE(coverage.opaque());
    EXPECT_EQ(coverage.emptyShare(), 0.0f);
    EXPECT_TRUE(RasterCoverage::Of(nullptr).parts().empty());
}

}  // namespace

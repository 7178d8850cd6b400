/*
 * Reads a surface's alpha once to flag the grid cells that hold visible or see-through pixels,
 * then merges the visible cells into rectangles. The second pass works from the flags alone, so
 * the surface is unlocked between the two. A null or zero-sized surface yields no rectangles, and
 * an unreadable one yields a single rectangle over everything.
 */
#include "engine/render/RasterCoverage.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace engine {

RasterCoverage RasterCoverage::Of(SDL_Surface* surface) {
    RasterCoverage out;
    if (!surface || surface->w <= 0 || surface->h <= 0) return out;
    const int w = surface->w, h = surface->h;
    // The format is tested first, so a surface of another format is never locked and the early
    // return owes no unlock.
    const bool readable = surface->format->format == SDL_PIXELFORMAT_ARGB8888 && SDL_LockSurface(surface) == 0;
    if (!readable) {
        out.parts_.push_back({0, 0, w, h});
        return out;
    }
    // Rounded up so a partial edge cell counts: a width of 70 gives (70 + 31) / 32 = 3 columns,
    // the last 6 pixels wide.
    const int cols = (w + kCell - 1) / kCell, rows = (h + kCell - 1) / kCell;
    // Per cell: does it hold a pixel that shows, and one that does not?
    std::vector<std::uint8_t> shows(static_cast<size_t>(cols * rows), 0), clear(shows.size(), 0);
    const auto* base = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(base + static_cast<ptrdiff_t>(y) * surface->pitch);
        const size_t cellRow = static_cast<size_t>((y / kCell) * cols);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            const size_t cell = cellRow + static_cast<size_t>(x / kCell);
            // An alpha from 1 to 254 sets both flags, which makes the cell mixed.
            if (alpha != 0) shows[cell] = 1;
            if (alpha != 255) clear[cell] = 1;
        }
    }
    SDL_UnlockSurface(surface);

    out.opaque_ = std::none_of(clear.begin(), clear.end(), [](std::uint8_t c) { return c != 0; });
    long long emptyPixels = 0;
    // Rectangles still growing downwards, by the run of columns they span.
    struct Open {
        int c0, c1, part;
    };
    std::vector<Open> open, next;
    for (int r = 0; r < rows; ++r) {
        const int y0 = r * kCell, y1 = std::min(h, y0 + kCell);
        next.clear();
        for (int c = 0; c < cols;) {
            if (!shows[static_cast<size_t>(r * cols + c)]) {
                emptyPixels += static_cast<long long>(std::min(w, (c + 1) * kCell) - c * kCell) * (y1 - y0);
                ++c;
                continue;
            }
            int end = c;
            while (end < cols && shows[static_cast<size_t>(r * cols + end)]) ++end;
            // Both ends must match a run of the row directly above; columns 0 to 2 over 0 to 3
            // start a new rectangle.
            auto same = std::find_if(open.begin(), open.end(), [&](const Open& o) { return o.c0 == c && o.c1 == end; });
            if (same != open.end()) {
                out.parts_[static_cast<size_t>(same->part)].h = y1 - out.parts_[static_cast<size_t>(same->part)].y;
                next.push_back(*same);
            } else {
                const int x0 = c * kCell, x1 = std::min(w, end * kCell);
                out.parts_.push_back({x0, y0, x1 - x0, y1 - y0});
                // Kept as an index because push_back may move the elements of parts_.
                next.push_back({c, end, static_cast<int>(out.parts_.size()) - 1});
            }
            c = end;
        }
        // Runs that did not repeat in this row drop out here and can't grow again.
        open.swap(next);
    }
    out.emptyShare_ = static_cast<float>(static_cast<double>(emptyPixels) / (static_cast<double>(w) * h));
    return out;
}

}  // namespace engine

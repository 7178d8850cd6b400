#pragma once
// Where a raster has anything to draw. The raster is cut into square cells; each is empty (every
// pixel transparent), opaque (every pixel solid) or mixed. A sparse drawing (a star field) is
// then copied as the few rectangles that hold its non-empty cells instead of as a whole, and a
// solid one can stand for everything it covers.
#include <vector>

struct SDL_Surface;

namespace engine {

class RasterCoverage {
public:
    static constexpr int kCell = 32;
    struct Part {
        int x = 0, y = 0, w = 0, h = 0;  // raster pixels, top-left origin
        bool operator==(const Part&) const = default;
    };

    // The coverage of a 32-bit surface with alpha (ARGB8888); an unreadable one counts as mixed
    // everywhere.
    static RasterCoverage Of(SDL_Surface* surface);

    bool opaque() const { return opaque_; }
    // The share of the raster's pixels in empty cells (0 for a drawing with something everywhere).
    float emptyShare() const { return emptyShare_; }
    // Rectangles covering every non-empty cell, each cell once: runs of cells along a row, and a
    // run that repeats in the row below grows down instead of starting another rectangle.
    const std::vector<Part>& parts() const { return parts_; }

private:
    bool opaque_ = false;
    float emptyShare_ = 0.0f;
    std::vector<Part> parts_;
};

}  // namespace engine

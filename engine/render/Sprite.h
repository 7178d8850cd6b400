#pragma once
// A sprite: an SVG file of assets/sprites drawn at a size in world units (or UI units).
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct Sprite {
    std::string file;           // e.g. "rocket.svg", relative to assets/sprites/
    Vector2 size{1, 1};         // world units at scale 1 (the SVG is stretched to it)
    Vector2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left corner of the drawing
    // When set, rasterised at this many pixels however large it is drawn. For smooth drawings
    // (a gradient) that look the same stretched, so a backdrop hundreds of units tall needs no
    // texture larger than a renderer holds.
    int rasterWidth = 0, rasterHeight = 0;
    bool empty() const { return file.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine

#pragma once
// One sprite of a frame, worked out and ready to draw: where, how large, turned and mirrored how,
// and in which colour. Coordinates are game-view pixels with a top-left origin, as SDL draws.
#include "engine/core/Math.h"

namespace engine {

class SpriteRenderer;

struct SpriteDraw {
    const SpriteRenderer* renderer = nullptr;
    // Sort key: layer position, order in layer, depth (farther first), creation.
    int layerOrder = 0;
    int sortingOrder = 0;
    float depth = 0;  // world z
    unsigned long long serial = 0;

    float x = 0, y = 0, w = 0, h = 0;  // destination rectangle before turning
    float pivotX = 0, pivotY = 0;      // turning centre, relative to the rectangle's corner
    float angle = 0;                   // degrees clockwise on screen (SDL's sense)
    bool mirrored = false;             // drawn flipped left to right inside the rectangle
    Color color;

    // Sprite-space point (0..1 from the drawing's bottom-left) to game-view pixels (top-left origin).
    Vector2 PixelOf(Vector2 spritePoint) const;

    bool operator<(const SpriteDraw& o) const {
        if (layerOrder != o.layerOrder) return layerOrder < o.layerOrder;
        if (sortingOrder != o.sortingOrder) return sortingOrder < o.sortingOrder;
        if (depth != o.depth) return depth > o.depth;
        return serial < o.serial;
    }
};

}  // namespace engine

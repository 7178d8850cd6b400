#include "engine/render/SpriteDraw.h"

namespace engine {

Vector2 SpriteDraw::PixelOf(Vector2 spritePoint) const {
    float u = mirrored ? 1.0f - spritePoint.x : spritePoint.x;
    float dx = u * w - pivotX;
    float dy = (1.0f - spritePoint.y) * h - pivotY;
    // With y pointing down, this matrix turns clockwise on screen for a positive angle, as SDL does.
    float a = angle * kDeg2Rad;
    float c = std::cos(a), s = std::sin(a);
    return {x + pivotX + dx * c - dy * s, y + pivotY + dx * s + dy * c};
}

}  // namespace engine

/*
 * Builds the ring from triangle bands, each the strip between two rounded outlines with equally
 * many points, so that point i of one pairs with point i of the other. A wide band in the outline
 * colour goes down first and a narrower one in the ring colour over its middle, which leaves an
 * edge showing on both sides. The style's sizes are turned into pixels before any geometry is
 * made.
 */
#include "engine/ui/FocusRingDraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/FocusNavigation.h"

namespace engine {

namespace {

constexpr int kArcSteps = 10;  // per corner: smooth at any size a ring is drawn
constexpr float kHalfPi = 1.57079633f;

SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The outline of a rounded rectangle, clockwise from the top-left corner's arc.
std::vector<SDL_FPoint> RoundedOutline(SDL_FRect r, float radius) {
    // At most half the shorter side, or neighbouring arcs would overlap; 0 gives square corners.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    const SDL_FPoint centres[4] = {{r.x + radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius}};
    std::vector<SDL_FPoint> out;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= kArcSteps; ++i) {
            // Corner 0 sweeps from pi to 1.5 pi, which is left to top with y pointing down; each
            // next corner starts a quarter turn further.
            float a = kHalfPi * (2.0f + static_cast<float>(corner) + static_cast<float>(i) / kArcSteps);
            out.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    return out;
}

// The band between an outer rounded rectangle and the same one inset by `width`.
void Band(SDL_Renderer* renderer, SDL_FRect outer, float radius, float width, SDL_Color colour) {
    if (width <= 0.0f || outer.w <= 2.0f * width || outer.h <= 2.0f * width) return;
    SDL_FRect inner{outer.x + width, outer.y + width, outer.w - 2.0f * width, outer.h - 2.0f * width};
    std::vector<SDL_FPoint> a = RoundedOutline(outer, radius);
    // Taking the width off the radius keeps both arcs on one centre, so the band stays equally
    // thick round the corner.
    std::vector<SDL_FPoint> b = RoundedOutline(inner, std::max(0.0f, radius - width));
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(a.size() * 6);
    for (size_t i = 0; i < a.size(); ++i) {
        // The modulo joins the last of the 44 points to the first and closes the band.
        size_t j = (i + 1) % a.size();
        for (SDL_FPoint p : {a[i], b[i], a[j], b[i], b[j], a[j]}) vertices.push_back({p, colour, {0, 0}});
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace

void DrawFocusRing(SDL_Renderer* renderer, SDL_FRect around, const FocusNavigation& style, float pixelsPerUnit) {
    float pad = style.padding * pixelsPerUnit;
    float edge = style.outlineWidth * pixelsPerUnit;
    float band = style.thickness * pixelsPerUnit;
    float radius = style.radius * pixelsPerUnit;
    // With the default style at one pixel per unit: 8 + 10 + 2 * 4 = 26 pixels on each side.
    float reach = pad + band + 2.0f * edge;
    SDL_FRect outer{around.x - reach, around.y - reach, around.w + 2.0f * reach, around.h + 2.0f * reach};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    Band(renderer, outer, radius, band + 2.0f * edge, ToSdl(style.outlineColor));
    SDL_FRect middle{outer.x + edge, outer.y + edge, outer.w - 2.0f * edge, outer.h - 2.0f * edge};
    Band(renderer, middle, radius - edge, band, ToSdl(style.ringColor));
}

}  // namespace engine

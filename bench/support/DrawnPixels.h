#pragma once
// Counts the pixels a frame asks the renderer to fill, for the overdraw figure (pixels drawn per
// screen pixel), and apart from them the pixels cleared (a clear is the cheapest fill a renderer
// has, and on a phone's GPU it saves reading the last frame back). The benchmark program that includes this header
// (exactly one source file of it) takes the place of SDL's drawing calls: each is measured, clipped to the viewport and
// clip rectangle in force, then handed on to SDL's own. Nothing of the game is changed to be counted.
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

namespace drawn_pixels {

inline double total = 0;
inline double cleared = 0;
inline bool counting = false;

inline void Begin() {
    total = 0;
    cleared = 0;
    counting = true;
}
inline double End() {
    counting = false;
    return total;
}

// SDL's own function of that name, past this program's stand-in.
template <class F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// The area of a rectangle (viewport coordinates) inside the viewport and the clip rectangle.
inline double Inside(SDL_Renderer* r, float x, float y, float w, float h) {
    SDL_Rect vp;
    SDL_RenderGetViewport(r, &vp);
    float x0 = std::max(x, 0.0f), y0 = std::max(y, 0.0f);
    float x1 = std::min(x + w, static_cast<float>(vp.w)), y1 = std::min(y + h, static_cast<float>(vp.h));
    if (SDL_RenderIsClipEnabled(r)) {
        SDL_Rect c;
        SDL_RenderGetClipRect(r, &c);
        x0 = std::max(x0, static_cast<float>(c.x));
        y0 = std::max(y0, static_cast<float>(c.y));
        x1 = std::min(x1, static_cast<float>(c.x + c.w));
        y1 = std::min(y1, static_cast<float>(c.y + c.h));
    }
    return static_cast<double>(std::max(0.0f, x1 - x0)) * static_cast<double>(std::max(0.0f, y1 - y0));
}

// A turned rectangle fills its own area; the part of its bounding box in view scales it down.
inline double Turned(SDL_Renderer* r, const SDL_FRect& d, double angle, const SDL_FPoint* centre) {
    if (angle == 0.0) return Inside(r, d.x, d.y, d.w, d.h);
    const float cx = d.x + (centre ? centre->x : d.w * 0.5f), cy = d.y + (centre ? centre->y : d.h * 0.5f);
    const float a = static_cast<float>(angle) * static_cast<float>(M_PI) / 180.0f;
    const float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    const float bw = d.w * c + d.h * s, bh = d.w * s + d.h * c;
    const float mx = d.x + d.w * 0.5f - cx, my = d.y + d.h * 0.5f - cy;
    const float rx = cx + mx * std::cos(a) - my * std::sin(a), ry = cy + mx * std::sin(a) + my * std::cos(a);
    const double box = static_cast<double>(bw) * static_cast<double>(bh);
    if (box <= 0) return 0;
    return Inside(r, rx - bw * 0.5f, ry - bh * 0.5f, bw, bh) / box * static_cast<double>(d.w * d.h);
}

inline SDL_FRect Full(SDL_Renderer* r, const SDL_FRect* d) {
    if (d) return *d;
    SDL_Rect vp;
    SDL_RenderGetViewport(r, &vp);
    return {0, 0, static_cast<float>(vp.w), static_cast<float>(vp.h)};
}
inline SDL_FRect Full(SDL_Renderer* r, const SDL_Rect* d) {
    if (!d) return Full(r, static_cast<const SDL_FRect*>(nullptr));
    return {static_cast<float>(d->x), static_cast<float>(d->y), static_cast<float>(d->w), static_cast<float>(d->h)};
}

}  // namespace drawn_pixels

extern "C" {

int SDL_RenderClear(SDL_Renderer* r) {
    if (drawn_pixels::counting) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        drawn_pixels::cleared += static_cast<double>(w) * static_cast<double>(h);
    }
    static auto real = drawn_pixels::Real<int (*)(SDL_Renderer*)>("SDL_RenderClear");
    return real(r);
}

int SDL_RenderFillRect(SDL_Renderer* r, const SDL_Rect* rect) {
    if (drawn_pixels::counting) {
        SDL_FRect d = drawn_pixels::Full(r, rect);
        drawn_pixels::total += drawn_pixels::Inside(r, d.x, d.y, d.w, d.h);
    }
    static auto real = drawn_pixels::Real<int (*)(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderFillRect");
    return real(r, rect);
}

int SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* rect) {
    if (drawn_pixels::counting) {
        SDL_FRect d = drawn_pixels::Full(r, rect);
        drawn_pixels::total += drawn_pixels::Inside(r, d.x, d.y, d.w, d.h);
    }
    static auto real = drawn_pixels::Real<int (*)(SDL_Renderer*, const SDL_FRect*)>("SDL_RenderFillRectF");
    return real(r, rect);
}

int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst) {
    if (drawn_pixels::counting) {
        SDL_FRect d = drawn_pixels::Full(r, dst);
        drawn_pixels::total += drawn_pixels::Inside(r, d.x, d.y, d.w, d.h);
    }
    static auto real =
        drawn_pixels::Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*)>("SDL_RenderCopy");
    return real(r, t, src, dst);
}

int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst) {
    if (drawn_pixels::counting) {
        SDL_FRect d = drawn_pixels::Full(r, dst);
        drawn_pixels::total += drawn_pixels::Inside(r, d.x, d.y, d.w, d.h);
    }
    static auto real =
        drawn_pixels::Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*)>("SDL_RenderCopyF");
    return real(r, t, src, dst);
}

int SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst, double angle,
                      const SDL_FPoint* centre, SDL_RendererFlip flip) {
    if (drawn_pixels::counting)
        drawn_pixels::total += drawn_pixels::Turned(r, drawn_pixels::Full(r, dst), angle, centre);
    static auto real = drawn_pixels::Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*,
                                                  double, const SDL_FPoint*, SDL_RendererFlip)>("SDL_RenderCopyExF");
    return real(r, t, src, dst, angle, centre, flip);
}

int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int n, const int* indices, int ni) {
    if (drawn_pixels::counting) {
        // Each triangle's own area (geometry here is thin rings and small shapes, wholly in view).
        auto at = [&](int k) { return indices ? v[indices[k]].position : v[k].position; };
        const int count = indices ? ni : n;
        for (int k = 0; k + 2 < count; k += 3) {
            SDL_FPoint a = at(k), b = at(k + 1), c = at(k + 2);
            drawn_pixels::total +=
                std::fabs(static_cast<double>((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y))) * 0.5;
        }
    }
    static auto real =
        drawn_pixels::Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int)>(
            "SDL_RenderGeometry");
    return real(r, t, v, n, indices, ni);
}

}  // extern "C"

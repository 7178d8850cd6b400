#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// How world units land on one camera's part of the game view this frame.
struct ViewMapping {
    Vector2 centre;     // world point at the middle of the camera's rect
    float cameraZ = 0;  // for the parallax of far sprites
    float parallaxDistance = 0;
    float pixelsPerUnit = 0;  // game-view pixels per world unit
    float width = 0, height = 0;
    int cullingMask = -1;

    float Parallax(float z) const {
        float depth = z - cameraZ;
        return parallaxDistance > 0.0f && depth > parallaxDistance ? parallaxDistance / depth : 1.0f;
    }
};

ViewMapping MappingOf(const Camera& camera) {
    Vector3 c = camera.RenderPosition();
    ViewMapping view;
    view.centre = {c.x, c.y};
    view.cameraZ = c.z;
    view.parallaxDistance = camera.parallaxDistance;
    view.pixelsPerUnit = camera.pixelsPerUnit();
    view.width = camera.pixelWidth();
    view.height = camera.pixelHeight();
    view.cullingMask = camera.cullingMask;
    return view;
}

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }

// Where a renderer's whole drawing lands: its pivot on screen (top-left origin) and the pixel
// edges of its area in world orientation (y up), rotation, mirroring, scale and depth in one.
struct Footprint {
    float screenX = 0, screenY = 0;
    float depth = 0;  // world z, for the draw order
    Vector2 edgeX, edgeY;
    float w = 0, h = 0;
    bool mirrored = false;
    float turnDegrees = 0;  // counter-clockwise, y up
};

// False when the renderer draws nothing at all (no sprite, transparent, zero size).
bool Measure(const SpriteRenderer& r, const ViewMapping& view, Footprint& f) {
    const Sprite& sprite = r.sprite;
    if (sprite.empty() || ToByte(r.color.a) == 0) return false;
    const Transform& t = r.transform();

    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    Vector3 r3 = rotation * Vector3(1, 0, 0);
    Vector3 u3 = rotation * Vector3(0, 1, 0);
    bool turnedAboutY = r3.x * u3.y - r3.y * u3.x < 0.0f;
    // An interpolated body is drawn between its last two physics poses.
    if (const Rigidbody2D* body = r.gameObject().GetComponent<Rigidbody2D>(); body && body->interpolate) {
        Vector2 p = body->RenderPosition();
        position.x = p.x;
        position.y = p.y;
        rotation = Quaternion::Euler(0.0f, turnedAboutY ? 180.0f : 0.0f, body->RenderRotation());
        r3 = rotation * Vector3(1, 0, 0);
        u3 = rotation * Vector3(0, 1, 0);
    }

    Vector3 scale = t.lossyScale();
    float depthScale = view.Parallax(position.z);
    float unit = view.pixelsPerUnit * depthScale;
    float spanX = scale.x * sprite.size.x * static_cast<float>(r.tilesX) * unit;
    float spanY = scale.y * sprite.size.y * static_cast<float>(r.tilesY) * unit;
    f.edgeX = {r3.x * spanX, r3.y * spanX};
    f.edgeY = {u3.x * spanY, u3.y * spanY};
    f.w = f.edgeX.Magnitude();
    f.h = f.edgeY.Magnitude();
    if (!(f.w > 1e-3f && f.h > 1e-3f)) return false;

    f.depth = position.z;
    f.screenX = (position.x - view.centre.x) * unit + view.width * 0.5f;
    f.screenY = view.height * 0.5f - (position.y - view.centre.y) * unit;
    // A mirrored frame (negative determinant) is a flip followed by the turn of its up edge.
    f.mirrored = (f.edgeX.x * f.edgeY.y - f.edgeX.y * f.edgeY.x < 0.0f) != r.flipX;
    f.turnDegrees = std::atan2(-f.edgeY.x, f.edgeY.y) * kRad2Deg;
    return true;
}

bool OutsideView(float centreX, float centreY, float reachX, float reachY, const ViewMapping& view) {
    return centreX + reachX < 0.0f || centreX - reachX > view.width || centreY + reachY < 0.0f ||
           centreY - reachY > view.height;
}

void Describe(const SpriteRenderer& r, const Footprint& f, SpriteDraw& out) {
    out.renderer = &r;
    out.layerOrder = SortingLayers::Order(r.sortingLayerName);
    out.sortingOrder = r.sortingOrder;
    out.serial = r.lifecycle().serial;
    out.depth = f.depth;
    out.angle = -f.turnDegrees;
    out.mirrored = f.mirrored;
    out.color = r.color;
}

// One draw for the whole sprite; false when it lies wholly outside the view.
bool PlaceSingle(const SpriteRenderer& r, const Footprint& f, const ViewMapping& view, SpriteDraw& out) {
    // Cheap culling: the farthest corner from the pivot bounds the drawing however it is turned.
    float px = r.sprite.pivot.x, py = r.sprite.pivot.y;
    float reachX = std::max(std::fabs(px), std::fabs(1.0f - px)) * f.w;
    float reachY = std::max(std::fabs(py), std::fabs(1.0f - py)) * f.h;
    float reach = std::sqrt(reachX * reachX + reachY * reachY);
    if (OutsideView(f.screenX, f.screenY, reach, reach, view)) return false;
    Describe(r, f, out);
    out.w = f.w;
    out.h = f.h;
    out.pivotX = (f.mirrored ? 1.0f - px : px) * f.w;
    out.pivotY = (1.0f - py) * f.h;
    out.x = f.screenX - out.pivotX;
    out.y = f.screenY - out.pivotY;
    return true;
}

// A draw for each repeat of a tiled sprite that reaches into the view. The repeats in view are
// found by mapping the view's corners back onto the area, so a huge area costs no more than the
// handful of repeats actually seen.
void PlaceTiled(const SpriteRenderer& r, const Footprint& f, const ViewMapping& view, std::vector<SpriteDraw>& out) {
    const int nx = r.tilesX, ny = r.tilesY;
    // Screen-space (y down) vectors along the area's own x and y; a flipped renderer lays its
    // repeats out from the other side, as its single drawing would be flipped about the pivot.
    Vector2 ax{f.edgeX.x, -f.edgeX.y}, ay{f.edgeY.x, -f.edgeY.y};
    float px = r.sprite.pivot.x, py = r.sprite.pivot.y;
    if (r.flipX) {
        ax = -ax;
    }
    Vector2 corner{f.screenX - ax.x * px - ay.x * py, f.screenY - ax.y * px - ay.y * py};
    float det = ax.x * ay.y - ax.y * ay.x;
    if (std::fabs(det) < 1e-6f) return;
    float uMin = 1e30f, uMax = -1e30f, vMin = 1e30f, vMax = -1e30f;
    for (Vector2 q :
         {Vector2{0, 0}, Vector2{view.width, 0}, Vector2{0, view.height}, Vector2{view.width, view.height}}) {
        Vector2 d = q - corner;
        float u = (d.x * ay.y - d.y * ay.x) / det;
        float v = (ax.x * d.y - ax.y * d.x) / det;
        uMin = std::min(uMin, u);
        uMax = std::max(uMax, u);
        vMin = std::min(vMin, v);
        vMax = std::max(vMax, v);
    }
    // One repeat of margin on each side; the per-repeat test below does the exact culling.
    auto range = [](float lo, float hi, int n, int& first, int& last) {
        float a = std::floor(lo * static_cast<float>(n)) - 1.0f;
        float b = std::floor(hi * static_cast<float>(n)) + 1.0f;
        first = static_cast<int>(std::max(a, 0.0f));
        last = static_cast<int>(std::min(b, static_cast<float>(n - 1)));
    };
    int i0, i1, j0, j1;
    range(uMin, uMax, nx, i0, i1);
    range(vMin, vMax, ny, j0, j1);
    if (uMax < 0.0f || uMin > 1.0f || vMax < 0.0f || vMin > 1.0f) return;

    float tileW = f.w / static_cast<float>(nx), tileH = f.h / static_cast<float>(ny);
    // Half the screen-space box around one (possibly turned) repeat.
    float reachX = 0.5f * (std::fabs(ax.x) / static_cast<float>(nx) + std::fabs(ay.x) / static_cast<float>(ny));
    float reachY = 0.5f * (std::fabs(ax.y) / static_cast<float>(nx) + std::fabs(ay.y) / static_cast<float>(ny));
    SpriteDraw d;
    Describe(r, f, d);
    d.w = tileW;
    d.h = tileH;
    d.pivotX = tileW * 0.5f;
    d.pivotY = tileH * 0.5f;
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(nx);
            float v = (static_cast<float>(j) + 0.5f) / static_cast<float>(ny);
            float cx = corner.x + ax.x * u + ay.x * v;
            float cy = corner.y + ax.y * u + ay.y * v;
            if (OutsideView(cx, cy, reachX, reachY, view)) continue;
            d.x = cx - d.pivotX;
            d.y = cy - d.pivotY;
            out.push_back(d);
        }
}

// The camera's rect in the drawable's pixels (top-left origin), inside the game view.
SDL_Rect ViewportOf(const Camera& camera, const PixelRect& view) {
    const Rect& r = camera.rect;
    auto px = [](float f, int size) { return static_cast<int>(std::lround(f * static_cast<float>(size))); };
    int x0 = px(r.x, view.w), x1 = px(r.x + r.width, view.w);
    int y0 = px(r.y, view.h), y1 = px(r.y + r.height, view.h);
    return {view.x + x0, view.y + view.h - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

void RenderSystem::Init(SDL_Renderer* renderer) {
    renderer_ = renderer;
    SpriteCache::SetRenderer(renderer);
}

void RenderSystem::Shutdown() {
    SpriteCache::SetRenderer(nullptr);
    renderer_ = nullptr;
    drawList_.clear();
}

namespace {
std::vector<RenderSystem::Overlay>& Overlays() {
    static std::vector<RenderSystem::Overlay> overlays;
    return overlays;
}
}  // namespace

void RenderSystem::AddOverlay(Overlay overlay) {
    std::vector<Overlay>& overlays = Overlays();
    auto at = std::find_if(overlays.begin(), overlays.end(), [&](const Overlay& o) { return o.order > overlay.order; });
    overlays.insert(at, overlay);
}

void RenderSystem::OnResize() {
    SpriteCache::Clear();
    for (const Overlay& o : Overlays())
        if (o.resize) o.resize();
}

const std::vector<SpriteDraw>& RenderSystem::CollectDrawList() {
    Camera* camera = Camera::main();
    if (!camera) {
        drawList_.clear();
        return drawList_;
    }
    return CollectDrawList(*camera);
}

const std::vector<SpriteDraw>& RenderSystem::CollectDrawList(const Camera& camera) {
    // Interpolated bodies are drawn at their body's pose: bring moved objects' bodies along first.
    Physics2D::SyncTransforms();
    drawList_.clear();
    if (Screen::height() <= 0) return drawList_;
    ViewMapping view = MappingOf(camera);
    if (view.pixelsPerUnit <= 0.0f) return drawList_;
    SpriteDraw d;
    Footprint f;
    for (const SpriteRenderer* r : SpriteRenderer::All()) {
        if (!r->isActiveAndEnabled() || !camera.Draws(r->gameObject().layer())) continue;
        if (!Measure(*r, view, f)) continue;
        if (r->tilesX <= 1 && r->tilesY <= 1) {
            if (PlaceSingle(*r, f, view, d)) drawList_.push_back(d);
        } else if (r->tilesX >= 1 && r->tilesY >= 1) {
            PlaceTiled(*r, f, view, drawList_);
        }
    }
    std::sort(drawList_.begin(), drawList_.end());
    return drawList_;
}

namespace {

// Where a sprite drawn pixel for pixel lands: its raster's size on whole pixels, keeping the
// rectangle's centre (the raster is at most a pixel off the rectangle).
SDL_FRect PixelExactPlace(const SpriteDraw& d, const SpriteCache::Raster& raster) {
    return {std::round(d.x + (d.w - static_cast<float>(raster.width)) * 0.5f),
            std::round(d.y + (d.h - static_cast<float>(raster.height)) * 0.5f), static_cast<float>(raster.width),
            static_cast<float>(raster.height)};
}

bool Covers(const SDL_FRect& r, const SDL_Rect& viewport) {
    // A pixel of margin: edge pixels of a rectangle on fractional pixels may be left out.
    return r.x <= -1.0f && r.y <= -1.0f && r.x + r.w >= static_cast<float>(viewport.w) + 1.0f &&
           r.y + r.h >= static_cast<float>(viewport.h) + 1.0f;
}

bool Outside(const SDL_FRect& r, const SDL_Rect& viewport) {
    return r.x >= static_cast<float>(viewport.w) || r.y >= static_cast<float>(viewport.h) || r.x + r.w <= 0.0f ||
           r.y + r.h <= 0.0f;
}

// A drawing with at least this share of empty cells is copied part by part.
constexpr float kSparseShare = 0.5f;
// Texels kept beyond the view on each side of a clipped stretch, so the filter at the view's edge
// reads the same neighbours as it would over the whole picture.
constexpr int kStretchMargin = 2;

// The texel range [first, last) of a stretch of `texels` over [pos, pos + span) that reaches
// the view's [0, view), with a margin; false when the whole range is needed anyway.
bool ClipStretch(float pos, float span, int texels, float view, int& first, int& last) {
    const float perTexel = span / static_cast<float>(texels);
    first = std::max(0, static_cast<int>(std::floor((0.0f - pos) / perTexel)) - kStretchMargin);
    last = std::min(texels, static_cast<int>(std::ceil((view - pos) / perTexel)) + kStretchMargin);
    return first > 0 || last < texels;
}

}  // namespace

void RenderSystem::DrawSprite(const SpriteDraw& d, const SDL_Rect& viewport) {
    const Sprite& sprite = d.renderer->sprite;
    // A sprite with a fixed raster size is stretched over its area; any other is rasterised at
    // the size it is drawn.
    const float wantW = sprite.rasterWidth > 0 ? static_cast<float>(sprite.rasterWidth) : d.w;
    const float wantH = sprite.rasterHeight > 0 ? static_cast<float>(sprite.rasterHeight) : d.h;
    SpriteCache::Raster raster = SpriteCache::Get(sprite.file, wantW, wantH);
    SDL_Texture* tex = raster.texture;
    const bool drawnSize = raster.exact && sprite.rasterWidth <= 0 && sprite.rasterHeight <= 0;
    Uint8 alpha = ToByte(d.color.a);
    if (tex) {
        SDL_SetTextureColorMod(tex, ToByte(d.color.r), ToByte(d.color.g), ToByte(d.color.b));
    } else {
        // A missing sprite shows as a magenta rectangle of its size, so it is noticed.
        tex = SpriteCache::WhiteTexture();
        if (!tex) return;
        SDL_SetTextureColorMod(tex, 255, 0, 255);
    }
    SDL_SetTextureAlphaMod(tex, alpha);
    const bool upright = d.angle == 0.0f && !d.mirrored;
    if (upright && drawnSize) {
        // Pixel for pixel on whole pixels: the cheapest copy, and as sharp as the raster.
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        SDL_FRect dst = PixelExactPlace(d, raster);
        if (raster.coverage && raster.coverage->emptyShare() >= kSparseShare) {
            // Mostly empty (a star field): only the parts with something in them, and of those
            // only the ones in view. A plain copy part by part gives the very same pixels.
            for (const RasterCoverage::Part& p : raster.coverage->parts()) {
                SDL_FRect part{dst.x + static_cast<float>(p.x), dst.y + static_cast<float>(p.y),
                               static_cast<float>(p.w), static_cast<float>(p.h)};
                if (Outside(part, viewport)) continue;
                SDL_Rect src{p.x, p.y, p.w, p.h};
                SDL_RenderCopyF(renderer_, tex, &src, &part);
            }
            return;
        }
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        return;
    }
    // Stretched or turned: filtered, so edges stay smooth.
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_FRect dst{d.x, d.y, d.w, d.h};
    if (upright) {
        // A small picture stretched far past the view (a sky gradient) is drawn from the texels
        // that reach into the view only, so no renderer works on the part nobody sees.
        int x0 = 0, x1 = raster.width, y0 = 0, y1 = raster.height;
        const bool clipX =
            raster.width > 0 && ClipStretch(d.x, d.w, raster.width, static_cast<float>(viewport.w), x0, x1);
        const bool clipY =
            raster.height > 0 && ClipStretch(d.y, d.h, raster.height, static_cast<float>(viewport.h), y0, y1);
        if (sprite.rasterWidth > 0 && raster.texture && (clipX || clipY)) {
            if (x1 <= x0 || y1 <= y0) return;
            const float perX = d.w / static_cast<float>(raster.width), perY = d.h / static_cast<float>(raster.height);
            SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
            SDL_FRect part{d.x + static_cast<float>(x0) * perX, d.y + static_cast<float>(y0) * perY,
                           static_cast<float>(x1 - x0) * perX, static_cast<float>(y1 - y0) * perY};
            SDL_RenderCopyF(renderer_, tex, &src, &part);
            return;
        }
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        return;
    }
    SDL_FPoint centre{d.pivotX, d.pivotY};
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, static_cast<double>(d.angle), &centre,
                      d.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

size_t RenderSystem::FirstShown(const std::vector<SpriteDraw>& draws, const SDL_Rect& viewport) {
    // From the top down, the first solid, upright drawing that covers the whole rect hides
    // everything under it, the camera's background included.
    for (size_t i = draws.size(); i-- > 0;) {
        const SpriteDraw& d = draws[i];
        if (d.angle != 0.0f || d.mirrored || ToByte(d.color.a) != 255) continue;
        SDL_FRect rect{d.x, d.y, d.w, d.h};
        // Cheap first: only a rectangle at least as large as the view can cover it.
        if (!Covers(SDL_FRect{rect.x - 2.0f, rect.y - 2.0f, rect.w + 4.0f, rect.h + 4.0f}, viewport)) continue;
        const Sprite& sprite = d.renderer->sprite;
        const float wantW = sprite.rasterWidth > 0 ? static_cast<float>(sprite.rasterWidth) : d.w;
        const float wantH = sprite.rasterHeight > 0 ? static_cast<float>(sprite.rasterHeight) : d.h;
        SpriteCache::Raster raster = SpriteCache::Get(sprite.file, wantW, wantH);
        if (!raster.texture || !raster.coverage || !raster.coverage->opaque()) continue;
        if (raster.exact && sprite.rasterWidth <= 0 && sprite.rasterHeight <= 0) rect = PixelExactPlace(d, raster);
        if (Covers(rect, viewport)) return i;
    }
    return draws.size();
}

void RenderSystem::RenderFrame() {
    if (!renderer_) return;
    // Outside the game view lie the bars of a boxed view. They show the sky of the camera that
    // covers the whole view (the lowest such), so the picture seems to carry on. When that camera
    // is the first to draw, the whole target is cleared in its colour, bars and view at once (a
    // clear is far cheaper than a quad over the view on any GPU); when another camera draws
    // before it, only the bars are painted and it fills the view at its turn. With no such camera
    // everything is cleared to black.
    PixelRect v = Screen::view();
    PixelRect all = Screen::drawable();
    static std::vector<Camera*> cameras;
    Camera::DrawOrder(cameras);
    const auto covering = std::find_if(cameras.begin(), cameras.end(), [&](const Camera* c) {
        SDL_Rect r = ViewportOf(*c, v);
        return c->clearWithBackground && r.x == v.x && r.y == v.y && r.w == v.w && r.h == v.h;
    });
    const Camera* clearedBy = covering == cameras.begin() && covering != cameras.end() ? *covering : nullptr;
    SDL_RenderSetViewport(renderer_, nullptr);
    if (covering == cameras.end() || clearedBy) {
        const Color sky = clearedBy ? clearedBy->backgroundColor : Color{0, 0, 0, 1};
        SDL_SetRenderDrawColor(renderer_, ToByte(sky.r), ToByte(sky.g), ToByte(sky.b), 255);
        SDL_RenderClear(renderer_);
    } else if (!(v == all)) {
        const Color sky = (*covering)->backgroundColor;
        SDL_SetRenderDrawColor(renderer_, ToByte(sky.r), ToByte(sky.g), ToByte(sky.b), 255);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        const SDL_Rect bars[4] = {{0, 0, all.w, v.y},
                                  {0, v.y + v.h, all.w, all.h - v.y - v.h},
                                  {0, v.y, v.x, v.h},
                                  {v.x + v.w, v.y, all.w - v.x - v.w, v.h}};
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

    // Each camera into its own part of the view, lowest depth first.
    for (const Camera* camera : cameras) {
        SDL_Rect viewport = ViewportOf(*camera, v);
        if (viewport.w <= 0 || viewport.h <= 0) continue;
        SDL_RenderSetViewport(renderer_, &viewport);
        const std::vector<SpriteDraw>& draws = CollectDrawList(*camera);
        const size_t first = FirstShown(draws, viewport);
        if (camera->clearWithBackground && camera != clearedBy && first == draws.size()) {
            Color bg = camera->backgroundColor;
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
            SDL_RenderFillRect(renderer_, nullptr);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        for (size_t i = first == draws.size() ? 0 : first; i < draws.size(); ++i) DrawSprite(draws[i], viewport);
    }
    SDL_Rect gameView{v.x, v.y, v.w, v.h};
    SDL_RenderSetViewport(renderer_, &gameView);

    for (const Overlay& o : Overlays())
        if (o.render) o.render(renderer_);
    SpriteCache::EndFrame();
}

}  // namespace engine

#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/AdsStandIn.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// How world units land on the game view this frame.
struct ViewMapping {
    Vector2 centre;           // world point at the middle of the view
    float pixelsPerUnit = 0;  // game-view pixels per world unit
    float width = 0, height = 0;
};

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }

// Works out where and how a renderer draws; false when it draws nothing (no sprite, transparent,
// zero size, or wholly outside the view).
bool Place(const SpriteRenderer& r, const ViewMapping& view, SpriteDraw& out) {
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

    // The sprite's edges in pixels, world orientation (y up): rotation, mirroring and scale in one.
    Vector3 scale = t.lossyScale();
    float spanX = scale.x * sprite.size.x * view.pixelsPerUnit;
    float spanY = scale.y * sprite.size.y * view.pixelsPerUnit;
    Vector2 edgeX{r3.x * spanX, r3.y * spanX};
    Vector2 edgeY{u3.x * spanY, u3.y * spanY};
    float w = edgeX.Magnitude();
    float h = edgeY.Magnitude();
    if (!(w > 1e-3f && h > 1e-3f)) return false;

    float screenX = (position.x - view.centre.x) * view.pixelsPerUnit + view.width * 0.5f;
    float screenY = view.height * 0.5f - (position.y - view.centre.y) * view.pixelsPerUnit;
    // Cheap culling: the farthest corner from the pivot bounds the drawing however it is turned.
    float px = sprite.pivot.x, py = sprite.pivot.y;
    float reachX = std::max(std::fabs(px), std::fabs(1.0f - px)) * w;
    float reachY = std::max(std::fabs(py), std::fabs(1.0f - py)) * h;
    float reach = std::sqrt(reachX * reachX + reachY * reachY);
    if (screenX + reach < 0.0f || screenX - reach > view.width || screenY + reach < 0.0f ||
        screenY - reach > view.height)
        return false;

    // A mirrored frame (negative determinant) is a flip followed by the turn of its up edge.
    bool mirrored = (edgeX.x * edgeY.y - edgeX.y * edgeY.x < 0.0f) != r.flipX;
    float turnDegrees = std::atan2(-edgeY.x, edgeY.y) * kRad2Deg;  // counter-clockwise, y up

    out.renderer = &r;
    out.layerOrder = SortingLayers::Order(r.sortingLayerName);
    out.sortingOrder = r.sortingOrder;
    out.serial = r.lifecycle().serial;
    out.w = w;
    out.h = h;
    out.pivotX = (mirrored ? 1.0f - px : px) * w;
    out.pivotY = (1.0f - py) * h;
    out.x = screenX - out.pivotX;
    out.y = screenY - out.pivotY;
    out.angle = -turnDegrees;
    out.mirrored = mirrored;
    out.color = r.color;
    return true;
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

void RenderSystem::OnResize() {
    SpriteCache::Clear();
    UiSystem::OnResize();
}

const std::vector<SpriteDraw>& RenderSystem::CollectDrawList() {
    // Interpolated bodies are drawn at their body's pose: bring moved objects' bodies along first.
    Physics2D::SyncTransforms();
    drawList_.clear();
    Camera* camera = Camera::main();
    if (!camera || Screen::height() <= 0) return drawList_;
    Vector3 c = camera->RenderPosition();
    ViewMapping view{
        {c.x, c.y}, camera->pixelsPerUnit(), static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (view.pixelsPerUnit <= 0.0f) return drawList_;
    SpriteDraw d;
    for (const SpriteRenderer* r : SpriteRenderer::All()) {
        if (!r->isActiveAndEnabled()) continue;
        if (Place(*r, view, d)) drawList_.push_back(d);
    }
    std::sort(drawList_.begin(), drawList_.end());
    return drawList_;
}

void RenderSystem::DrawSprite(const SpriteDraw& d) {
    const Sprite& sprite = d.renderer->sprite;
    SpriteCache::Raster raster = SpriteCache::Get(sprite.file, d.w, d.h);
    SDL_Texture* tex = raster.texture;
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
    if (upright && raster.exact) {
        // Pixel for pixel on whole pixels: the cheapest copy, and as sharp as the raster. The
        // raster is at most a pixel off the rectangle, so it keeps the rectangle's centre.
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
        SDL_FRect dst{std::round(d.x + (d.w - static_cast<float>(raster.width)) * 0.5f),
                      std::round(d.y + (d.h - static_cast<float>(raster.height)) * 0.5f),
                      static_cast<float>(raster.width), static_cast<float>(raster.height)};
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        return;
    }
    // Stretched or turned: filtered, so edges stay smooth.
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_FRect dst{d.x, d.y, d.w, d.h};
    if (upright) {
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        return;
    }
    SDL_FPoint centre{d.pivotX, d.pivotY};
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, static_cast<double>(d.angle), &centre,
                      d.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void RenderSystem::RenderFrame() {
    if (!renderer_) return;
    // Everything outside the game view is a black letterbox bar. The camera's background covers
    // the view, so only the bars are cleared (the whole drawable when there is no camera).
    PixelRect v = Screen::view();
    PixelRect all = Screen::drawable();
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (!Camera::main()) {
        SDL_RenderClear(renderer_);
    } else if (!(v == all)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        const SDL_Rect bars[4] = {{0, 0, all.w, v.y},
                                  {0, v.y + v.h, all.w, all.h - v.y - v.h},
                                  {0, v.y, v.x, v.h},
                                  {v.x + v.w, v.y, all.w - v.x - v.w, v.h}};
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

    SDL_Rect viewport{v.x, v.y, v.w, v.h};
    SDL_RenderSetViewport(renderer_, &viewport);
    if (Camera* camera = Camera::main()) {
        Color bg = camera->backgroundColor;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
        SDL_RenderFillRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    for (const SpriteDraw& d : CollectDrawList()) DrawSprite(d);

    UiSystem::Render(renderer_);
    AdsStandIn::Render(renderer_);  // a rewarded video covers everything while it plays
    SpriteCache::EndFrame();
}

}  // namespace engine

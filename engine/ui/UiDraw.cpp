// Drawing of the canvases: images as tinted, stretched sprites or plain rectangles, texts from
// the text cache at the view's real pixel size.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/FocusRingDraw.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiNavigation.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

constexpr Uint8 kShadowR = 0x2B, kShadowG = 0x2D, kShadowB = 0x42;
constexpr float kShadowAlpha = 0.45f;

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A node's rectangle in game-view pixels, top-left origin, as SDL draws.
SDL_FRect PixelRectOf(const UiRect& r) {
    Vector2 lo = UiSystem::CanvasToView({r.x, r.y});
    Vector2 hi = UiSystem::CanvasToView({r.x + r.width, r.y + r.height});
    float viewH = static_cast<float>(Screen::height());
    return {lo.x, viewH - hi.y, hi.x - lo.x, hi.y - lo.y};
}

// A clip in canvas units as whole view pixels, rounded outwards.
SDL_Rect ClipPixels(const UiRect& r) {
    SDL_FRect f = PixelRectOf(r);
    int x0 = static_cast<int>(std::floor(f.x)), y0 = static_cast<int>(std::floor(f.y));
    int x1 = static_cast<int>(std::ceil(f.x + f.w)), y1 = static_cast<int>(std::ceil(f.y + f.h));
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

void DrawImage(SDL_Renderer* renderer, const Image& img, const UiNode& node, Color tint) {
    Color c = Multiply(img.color, tint);
    Uint8 alpha = ToByte(c.a);
    if (alpha == 0) return;
    SDL_FRect dst = PixelRectOf(node.rect);
    if (!(dst.w > 0.0f && dst.h > 0.0f)) return;

    // The visible fraction, in the element's own orientation: a mirrored bar fills from the
    // other side on screen.
    float fx = 1.0f, fy = 1.0f;
    if (img.fillMethod == Image::FillMethod::Horizontal) fx = Mathf::Clamp01(img.fillAmount);
    if (img.fillMethod == Image::FillMethod::Vertical) fy = Mathf::Clamp01(img.fillAmount);
    if (fx <= 0.0f || fy <= 0.0f) return;
    bool mirrorX = node.scale.x < 0.0f, mirrorY = node.scale.y < 0.0f;
    SDL_FRect part = dst;
    part.w = dst.w * fx;
    part.h = dst.h * fy;
    if (mirrorX) part.x = dst.x + dst.w - part.w;
    if (!mirrorY) part.y = dst.y + dst.h - part.h;  // from the bottom

    SpriteCache::Raster raster;
    if (!img.sprite.empty()) {
        raster = SpriteCache::Get(img.sprite.file, dst.w, dst.h);
        if (!raster.texture) {
            // A missing sprite shows as a magenta rectangle, so it is noticed.
            c = {1.0f, 0.0f, 1.0f, c.a};
        }
    }
    SDL_Texture* tex = raster.texture;
    if (!tex) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), alpha);
        SDL_RenderFillRectF(renderer, &part);
        return;
    }
    const int tw = raster.width, th = raster.height;
    // The same fraction of the texture, taken from the drawing's left and bottom edges.
    SDL_Rect src{0, 0, tw, th};
    src.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * fx)));
    src.h = std::max(1, static_cast<int>(std::lround(static_cast<float>(th) * fy)));
    src.y = th - src.h;
    SDL_SetTextureColorMod(tex, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(tex, alpha);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    if (raster.exact) {
        // Drawn at the raster's own size on whole pixels (at most a pixel off the rectangle,
        // about its centre): a plain, unfiltered copy.
        SDL_FRect whole{std::round(dst.x + (dst.w - static_cast<float>(tw)) * 0.5f),
                        std::round(dst.y + (dst.h - static_cast<float>(th)) * 0.5f), static_cast<float>(tw),
                        static_cast<float>(th)};
        part = {whole.x, whole.y, static_cast<float>(src.w), static_cast<float>(src.h)};
        if (mirrorX) part.x = whole.x + whole.w - part.w;
        if (!mirrorY) part.y = whole.y + whole.h - part.h;
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    } else {
        // A raster of another size (the rectangle is in motion): filtered, its edges stay smooth.
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) {
        SDL_RenderCopyF(renderer, tex, &src, &part);
        return;
    }
    SDL_RenderCopyExF(renderer, tex, &src, &part, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Glyph size to rasterise at for a text drawn at `exact` pixels: the exact size when the text
// is unscaled, so it lands pixel for pixel; under a scale animation, steps of about 1/16 of the
// unscaled size, so a pop does not rasterise every frame.
int RasterSize(float exact, float unscaled) {
    if (std::fabs(exact - unscaled) < 0.5f) return static_cast<int>(std::lround(unscaled));
    float step = std::max(1.0f, std::round(unscaled / 16.0f));
    return std::max(1, static_cast<int>(std::ceil(exact / step) * step));
}

void DrawTextTexture(SDL_Renderer* renderer, const TextRenderer::Rendered& r, float x, float y, float ratio,
                     SDL_Color mod) {
    if (!r.texture) return;
    SDL_SetTextureAlphaMod(r.texture, mod.a);
    SDL_SetTextureColorMod(r.texture, mod.r, mod.g, mod.b);
    SDL_SetTextureScaleMode(r.texture, ratio == 1.0f ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_FRect dst{x, y, static_cast<float>(r.width) * ratio, static_cast<float>(r.height) * ratio};
    if (ratio == 1.0f) {
        // Whole pixels keep glyphs as sharp as they were rasterised.
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
    }
    SDL_RenderCopyF(renderer, r.texture, nullptr, &dst);
}

void DrawText(SDL_Renderer* renderer, const Text& text, const UiNode& node) {
    if (text.text.empty()) return;
    Uint8 alpha = ToByte(text.color.a);
    if (alpha == 0) return;
    float scale = std::fabs(node.scale.y);
    float unscaled = text.fontSize * Canvas::ScaleFactor();
    float exact = unscaled * scale;
    if (exact < 1.0f) return;
    int size = RasterSize(exact, unscaled);
    float ratio =
        size == static_cast<int>(std::lround(exact)) && scale == 1.0f ? 1.0f : exact / static_cast<float>(size);

    SDL_FRect box = PixelRectOf(node.rect);
    TextStyle style;
    style.pixelSize = size;
    style.bold = text.bold;
    style.outline = text.outline ? TextRenderer::OutlineFor(size) : 0;
    // Glyphs without an outline are rasterised white and tinted when drawn, so a colour change
    // reuses the texture; an outline keeps its own dark colour, so outlined text is baked in colour.
    SDL_Color mod{255, 255, 255, alpha};
    if (style.outline > 0) {
        style.r = ToByte(text.color.r);
        style.g = ToByte(text.color.g);
        style.b = ToByte(text.color.b);
    } else {
        mod = {ToByte(text.color.r), ToByte(text.color.g), ToByte(text.color.b), alpha};
    }
    style.alignment = text.alignment;
    style.wrapWidth = std::max(1, static_cast<int>(std::floor(box.w / ratio)));

    TextRenderer::Rendered r = TextRenderer::Get(text.text, style);
    if (!r.texture) return;
    float w = static_cast<float>(r.width) * ratio;
    float h = static_cast<float>(r.height) * ratio;
    float o = static_cast<float>(style.outline) * ratio;  // the outline may hang over the box
    float x = text.alignment == TextAlign::Left    ? box.x - o
              : text.alignment == TextAlign::Right ? box.x + box.w - w + o
                                                   : box.x + (box.w - w) * 0.5f;
    float y = box.y + (box.h - h) * 0.5f;

    auto* label = dynamic_cast<const RichTextLabel*>(&text);
    if (label && label->shadow) {
        TextStyle dark = style;
        dark.r = kShadowR;
        dark.g = kShadowG;
        dark.b = kShadowB;
        TextRenderer::Rendered s = TextRenderer::Get(text.text, dark);
        float off = static_cast<float>(TextRenderer::ShadowOffsetFor(size)) * ratio;
        SDL_Color shade{255, 255, 255, ToByte(text.color.a * kShadowAlpha)};
        DrawTextTexture(renderer, s, x + off * 0.5f, y + off, ratio, shade);
    }
    DrawTextTexture(renderer, r, x, y, ratio, mod);
}

// A button held down draws a little smaller about its centre, its label and icon with it.
constexpr float kHeldScale = 0.94f;

bool Within(const GameObject& obj, const GameObject& root) {
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

UiNode Squashed(const UiNode& node, const UiRect& around) {
    UiNode n = node;
    const float cx = around.x + around.width * 0.5f, cy = around.y + around.height * 0.5f;
    n.rect = {cx + (node.rect.x - cx) * kHeldScale, cy + (node.rect.y - cy) * kHeldScale, node.rect.width * kHeldScale,
              node.rect.height * kHeldScale};
    n.scale = node.scale * kHeldScale;
    return n;
}

}  // namespace

void UiSystem::Render(SDL_Renderer* renderer) {
    if (!renderer || Screen::height() <= 0) return;
    TextRenderer::SetRenderer(renderer);
    static std::vector<UiNode> nodes;
    UiTree::Collect(nodes);
    const FocusNavigation* ring = UiNavigation::RingStyle(nodes);
    bool clipping = false;
    const GameObject* held = nullptr;  // the button held down whose part this node may be
    UiRect heldRect;
    for (const UiNode& node : nodes) {
        const GameObject& obj = *node.object;
        if (node.Collapsed()) continue;
        // Inside a scrolling list only the part within its viewport shows.
        if (node.clipped) {
            if (!UiTree::InView(node)) continue;
            SDL_Rect clip = ClipPixels(node.clip);
            SDL_RenderSetClipRect(renderer, &clip);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer, nullptr);
            clipping = false;
        }
        // A button tints the image on its own object.
        Color tint{1, 1, 1, 1};
        const Button* button = obj.GetComponent<Button>();
        if (button) tint = button->CurrentTint();
        if (held && !Within(obj, *held)) held = nullptr;
        if (!held && button && button->IsHeldDown()) {
            held = &obj;
            heldRect = node.rect;
        }
        const UiNode drawn = held ? Squashed(node, heldRect) : node;
        for (const Image* img : obj.EachComponent<Image>())
            if (img->enabled()) DrawImage(renderer, *img, drawn, tint);
        for (const Text* t : obj.EachComponent<Text>())
            if (t->enabled()) DrawText(renderer, *t, drawn);
        if (ring && UiNavigation::RingAround(node))
            DrawFocusRing(renderer, PixelRectOf(node.rect), *ring, Canvas::ScaleFactor());
    }
    if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
    TextRenderer::EndFrame();
}

}  // namespace engine

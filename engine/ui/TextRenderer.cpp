/*
 * Turns strings into textures through SDL_ttf and keeps them in a shared static cache. Get looks
 * up a key built from the text and style; on a miss RenderSurface wraps the lines, draws their
 * glyphs and blends them into one surface, which becomes the texture. Measure goes through the
 * same font lookup and wrapping but stops at the sizes. SetRenderer has to supply a renderer
 * before Get returns anything, and EndFrame advances the frame count by which unused entries age
 * out.
 */
#include "engine/ui/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"
#include "engine/ui/TextWrap.h"

namespace engine {

namespace {

// Outlines, shadows and dark text share the palette's outline colour.
constexpr Uint8 kDarkR = 0x2B, kDarkG = 0x2D, kDarkB = 0x42;

// Straight-alpha "over" of src onto dst at (dx, dy); both ARGB8888.
void BlendOver(SDL_Surface* dst, SDL_Surface* src, int dx, int dy) {
    auto* dstPx = static_cast<Uint8*>(dst->pixels);
    auto* srcPx = static_cast<const Uint8*>(src->pixels);
    for (int y = 0; y < src->h; ++y) {
        int ty = y + dy;
        // Pixels falling outside dst are skipped, so a glyph surface larger than its slot is cut
        // off and never writes out of bounds.
        if (ty < 0 || ty >= dst->h) continue;
        for (int x = 0; x < src->w; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= dst->w) continue;
            Uint32 s = *reinterpret_cast<const Uint32*>(srcPx + y * src->pitch + x * 4);
            Uint32 sa = s >> 24;
            if (sa == 0) continue;
            Uint32& d = *reinterpret_cast<Uint32*>(dstPx + ty * dst->pitch + tx * 4);
            Uint32 da = d >> 24;
            // An opaque source or an empty destination needs no mixing. Fully transparent source
            // pixels were skipped above, so fo below is above 0 and safe to divide by.
            if (sa == 255 || da == 0) {
                d = s;
                continue;
            }
            float fs = static_cast<float>(sa) / 255.0f;
            // The destination counts only through what the source leaves uncovered. Two pixels of
            // alpha 128 give fs 0.502, fd 0.25 and fo 0.752, stored as alpha 192.
            float fd = static_cast<float>(da) / 255.0f * (1.0f - fs);
            float fo = fs + fd;
            auto channel = [&](int shift) {
                float c =
                    (static_cast<float>((s >> shift) & 0xFF) * fs + static_cast<float>((d >> shift) & 0xFF) * fd) / fo;
                return static_cast<Uint32>(std::lround(c)) << shift;
            };
            Uint32 oa = static_cast<Uint32>(std::lround(fo * 255.0f));
            d = (oa << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

// Takes ownership of s: it is returned as it is or freed after conversion, so the caller frees
// only the result, which may be null.
SDL_Surface* ToArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return converted;
}

}  // namespace

std::string TextRenderer::FontPath(bool bold) { return FontFile(bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"); }

// At least 1 pixel, so small text keeps its outline; size 48 gives 2.4, rounded to 2.
int TextRenderer::OutlineFor(int pixelSize) { return std::max(1, static_cast<int>(std::lround(pixelSize * 0.05))); }

int TextRenderer::ShadowOffsetFor(int pixelSize) {
    return std::max(1, static_cast<int>(std::lround(pixelSize * 0.06)));
}

void TextRenderer::SetRenderer(SDL_Renderer* renderer) {
    // UiSystem::Render calls this for each drawn frame, so an unchanged renderer must leave the
    // cache alone.
    if (renderer == renderer_) return;
    Clear();
    renderer_ = renderer;
}

// Each weight has one shared font object, and every call changes its size and outline. A pointer
// from an earlier call for the same weight therefore sees the new settings. A failed load is
// remembered, and logged once, until Shutdown resets the flag.
TTF_Font* TextRenderer::Font(bool bold, int pixelSize, int outline) {
    int i = bold ? 1 : 0;
    if (!fonts_[i]) {
        if (fontFailed_[i]) return nullptr;
        if (!TTF_WasInit() && TTF_Init() != 0) {
            LogError("TTF_Init failed: %s", TTF_GetError());
            fontFailed_[i] = true;
            return nullptr;
        }
        std::string path = FontPath(bold);
        fonts_[i] = TTF_OpenFont(path.c_str(), pixelSize);
        if (!fonts_[i]) {
            LogError("font %s: %s", path.c_str(), TTF_GetError());
            fontFailed_[i] = true;
            return nullptr;
        }
        TTF_SetFontHinting(fonts_[i], TTF_HINTING_LIGHT);
    }
    // One font object per weight, resized on demand: only a cache miss renders glyphs.
    TTF_SetFontSize(fonts_[i], pixelSize);
    TTF_SetFontOutline(fonts_[i], outline);
    return fonts_[i];
}

TextRenderer::Measured TextRenderer::Measure(const std::string& text, const TextStyle& style) {
    Measured m;
    if (text.empty() || style.pixelSize < 1) return m;
    // Measured with outline 0, as RenderSurface does for its wrapping, so both break lines at the
    // same places.
    TTF_Font* font = Font(style.bold, style.pixelSize, 0);
    if (!font) return m;
    auto measure = [font](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return w;
    };
    std::vector<std::string> lines = WrapLines(text, style.wrapWidth, measure);
    m.lines = static_cast<int>(lines.size());
    for (const std::string& line : lines) m.widest = std::max(m.widest, line.empty() ? 0 : measure(line));
    m.lineSkip = TTF_FontLineSkip(font);
    m.lineHeight = TTF_FontHeight(font);
    // The last line adds its full height instead of a skip: three lines with skip 30 and height 28
    // take 88 pixels.
    m.height = m.lines > 0 ? (m.lines - 1) * m.lineSkip + m.lineHeight : 0;
    return m;
}

SDL_Surface* TextRenderer::RenderSurface(const std::string& text, const TextStyle& style) {
    if (text.empty() || style.pixelSize < 1) return nullptr;
    TTF_Font* font = Font(style.bold, style.pixelSize, 0);
    if (!font) return nullptr;
    auto measure = [font](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return w;
    };
    std::vector<std::string> lines = WrapLines(text, style.wrapWidth, measure);
    const int o = style.outline;
    // Read while the font's outline is still 0; the outline's room is added separately as 2 * o.
    const int lineSkip = TTF_FontLineSkip(font);
    const int fontHeight = TTF_FontHeight(font);

    SDL_Color fill{style.r, style.g, style.b, 255};
    std::vector<SDL_Surface*> fills(lines.size(), nullptr);
    int widest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // An empty line keeps a null surface but still takes up its row, since rows are placed by
        // index.
        if (lines[i].empty()) continue;
        fills[i] = ToArgb(TTF_RenderUTF8_Blended(font, lines[i].c_str(), fill));
        if (fills[i]) widest = std::max(widest, fills[i]->w);
    }
    std::vector<SDL_Surface*> outlines(lines.size(), nullptr);
    if (o > 0) {
        // This sets the outline on the same font object the fills used, so all fills must be
        // rendered before it.
        font = Font(style.bold, style.pixelSize, o);
        SDL_Color dark{kDarkR, kDarkG, kDarkB, 255};
        for (size_t i = 0; i < lines.size(); ++i)
            if (fills[i]) outlines[i] = ToArgb(TTF_RenderUTF8_Blended(font, lines[i].c_str(), dark));
    }

    SDL_Surface* out = nullptr;
    if (widest > 0) {
        int width = widest + 2 * o;
        int height = static_cast<int>(lines.size() - 1) * lineSkip + fontHeight + 2 * o;
        out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (out) {
            SDL_FillRect(out, nullptr, 0);
            for (size_t i = 0; i < lines.size(); ++i) {
                if (!fills[i]) continue;
                int lineWidth = fills[i]->w + 2 * o;
                int x = style.alignment == TextAlign::Left    ? 0
                        : style.alignment == TextAlign::Right ? width - lineWidth
                                                              : (width - lineWidth) / 2;
                int y = static_cast<int>(i) * lineSkip;
                if (outlines[i]) BlendOver(out, outlines[i], x, y);
                // The outline surface reaches o pixels beyond the glyphs on each side; shifting
                // the fill by o centres it, and drawing it second keeps it on top.
                BlendOver(out, fills[i], x + o, y + o);
            }
        }
    }
    for (SDL_Surface* s : fills) SDL_FreeSurface(s);
    for (SDL_Surface* s : outlines) SDL_FreeSurface(s);
    // Remembered by text alone, so the same string failing in another style is not logged again.
    if (!out && reported_.insert(text).second)
        LogError("text \"%s\" failed to render: %s", text.c_str(), TTF_GetError());
    return out;
}

std::string TextRenderer::Key(const std::string& text, const TextStyle& s) {
    std::string key;
    key.reserve(text.size() + 40);
    // Each field that changes the pixels must be in the key, or two styles would share a texture.
    // Bold white "Hi" at size 48, outline 2, centred, wrapped at 300 gives
    // "48b2:16777215:1:300|Hi".
    key += std::to_string(s.pixelSize) + (s.bold ? "b" : "r") + std::to_string(s.outline) + ':' +
           std::to_string((s.r << 16) | (s.g << 8) | s.b) + ':' + std::to_string(static_cast<int>(s.alignment)) + ':' +
           std::to_string(s.wrapWidth) + '|';
    key += text;
    return key;
}

// The cache keeps ownership of the texture: callers must not destroy it, nor hold it across frames
// without calling Get again, which also renews lastUsed.
TextRenderer::Rendered TextRenderer::Get(const std::string& text, const TextStyle& style) {
    if (!renderer_ || text.empty()) return {};
    std::string key = Key(text, style);
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.rendered;
    }
    Rendered r;
    if (SDL_Surface* surface = RenderSurface(text, style)) {
        r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        r.width = surface->w;
        r.height = surface->h;
        SDL_FreeSurface(surface);
        if (r.texture) SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    }
    // A failure is cached too, so a text that cannot be drawn is not retried every frame.
    cache_.emplace(std::move(key), Entry{r, frame_});
    return r;
}

void TextRenderer::EndFrame() {
    ++frame_;
    std::erase_if(cache_, [](auto& kv) {
        // An entry last used in frame 10 survives until the count reaches 41.
        if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
        if (kv.second.rendered.texture) SDL_DestroyTexture(kv.second.rendered.texture);
        return true;
    });
}

void TextRenderer::Clear() {
    for (auto& [key, entry] : cache_)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    cache_.clear();
}

// Clearing fontFailed_ lets a later Font call try loading again; Get returns nothing until
// SetRenderer is called.
void TextRenderer::Shutdown() {
    Clear();
    renderer_ = nullptr;
    for (TTF_Font*& f : fonts_) {
        // Fonts die with TTF_Quit; closing them afterwards would touch freed memory.
        if (f && TTF_WasInit()) TTF_CloseFont(f);
        f = nullptr;
    }
    fontFailed_[0] = fontFailed_[1] = false;
}

}  // namespace engine

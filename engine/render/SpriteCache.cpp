#include "engine/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"

namespace engine {

namespace {

// 1 to 8 pixels exactly, then steps of 2^(1/4) up to the largest texture we make.
const std::vector<int>& Buckets() {
    static const std::vector<int> buckets = [] {
        std::vector<int> b;
        for (int i = 1; i <= 8; ++i) b.push_back(i);
        for (int k = 1;; ++k) {
            int size = static_cast<int>(std::ceil(8.0 * std::pow(2.0, k / 4.0)));
            if (size >= SpriteCache::kMaxBucket) break;
            if (size > b.back()) b.push_back(size);
        }
        b.push_back(SpriteCache::kMaxBucket);
        return b;
    }();
    return buckets;
}

bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A raster a pixel larger or smaller than asked for is drawn at its own size: the difference
// does not show, and the copy stays unfiltered.
constexpr int kSnapPixels = 1;
// Textures nothing drew for this many frames are freed (checked every kEvictCheckEvery frames):
// sizes a finished animation passed through, clouds that came at a size they no longer have.
constexpr unsigned long long kEvictAfterFrames = 300;
constexpr unsigned long long kEvictCheckEvery = 60;
// Sky objects come back at a new random size each time, so rasters pile up; past this many bytes
// the ones the last frame did not draw go, least recently drawn first.
constexpr size_t kBudgetBytes = 24u << 20;

size_t BytesOf(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4u; }

}  // namespace

void SpriteCache::SetRenderer(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    Clear();
    if (white_) SDL_DestroyTexture(white_);
    white_ = nullptr;
    renderer_ = renderer;
    // A texture larger than the renderer takes cannot be made; such sprites are upscaled instead.
    maxTexture_ = kMaxBucket;
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        int limit = std::min(info.max_texture_width, info.max_texture_height);
        if (limit > 0) maxTexture_ = std::min(maxTexture_, limit);
    }
}

int SpriteCache::Clamp(int pixels) { return std::clamp(pixels, 1, maxTexture_); }

int SpriteCache::BucketSize(int pixels) {
    if (pixels <= 1) return 1;
    for (int size : Buckets())
        if (size >= pixels) return std::min(size, maxTexture_);
    return maxTexture_;
}

size_t SpriteCache::TextureCount() {
    size_t n = 0;
    for (const auto& [name, entry] : files_) n += entry.rasters.size();
    return n;
}

void SpriteCache::Clear() {
    for (auto& [name, entry] : files_)
        for (Entry& r : entry.rasters)
            if (r.texture) SDL_DestroyTexture(r.texture);
    files_.clear();
    bytes_ = 0;
}

void SpriteCache::EndFrame() {
    const unsigned long long drawn = frame_++;
    auto evict = [](auto&& doomed) {
        for (auto& [name, entry] : files_)
            std::erase_if(entry.rasters, [&](const Entry& r) {
                if (!doomed(r)) return false;
                SDL_DestroyTexture(r.texture);
                bytes_ -= BytesOf(r.width, r.height);
                return true;
            });
    };
    if (frame_ % kEvictCheckEvery == 0) evict([](const Entry& r) { return frame_ - r.lastUsed >= kEvictAfterFrames; });
    if (bytes_ <= kBudgetBytes) return;
    // Over the budget: the oldest rasters that the frame just drawn did not use, until under it.
    std::vector<std::pair<unsigned long long, size_t>> idle;  // last use, size
    for (const auto& [name, entry] : files_)
        for (const Entry& r : entry.rasters)
            if (r.lastUsed < drawn) idle.emplace_back(r.lastUsed, BytesOf(r.width, r.height));
    std::sort(idle.begin(), idle.end());
    size_t bytes = bytes_;
    unsigned long long before = 0;  // rasters last used before this frame go
    for (const auto& [lastUsed, size] : idle) {
        if (bytes <= kBudgetBytes) break;
        bytes -= size;
        before = lastUsed + 1;
    }
    evict([before](const Entry& r) { return r.lastUsed < before; });
}

SDL_Texture* SpriteCache::WhiteTexture() {
    if (!renderer_) return nullptr;
    if (!white_) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return nullptr;
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        white_ = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (white_) SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
    return white_;
}

SpriteCache::Entry* SpriteCache::Find(FileEntry& entry, int w, int h, int tolerance) {
    for (Entry& r : entry.rasters)
        if (std::abs(r.width - w) <= tolerance && std::abs(r.height - h) <= tolerance) return &r;
    return nullptr;
}

bool SpriteCache::Settled(FileEntry& entry, int w, int h) {
    // A size asked for in the frame before this one too holds still; older requests are dropped.
    std::erase_if(entry.unsettled, [](const Request& r) { return r.frame + 1 < frame_; });
    for (const Request& r : entry.unsettled)
        if (r.width == w && r.height == h && r.frame + 1 == frame_) return true;
    bool known = std::any_of(entry.unsettled.begin(), entry.unsettled.end(),
                             [&](const Request& r) { return r.width == w && r.height == h; });
    if (!known) entry.unsettled.push_back({w, h, frame_});
    return false;
}

SpriteCache::Raster SpriteCache::Get(const std::string& file, float w, float h) {
    if (!renderer_ || file.empty() || !(w > 0.0f && h > 0.0f)) return {};
    const int wantW = Clamp(static_cast<int>(std::lround(w)));
    const int wantH = Clamp(static_cast<int>(std::lround(h)));
    auto it = files_.find(file);
    if (it == files_.end()) it = files_.emplace(file, FileEntry{}).first;
    FileEntry& entry = it->second;
    if (entry.missing) return {};

    auto use = [&](Entry& r) {
        r.lastUsed = frame_;
        bool exact = std::abs(r.width - wantW) <= kSnapPixels && std::abs(r.height - wantH) <= kSnapPixels;
        return Raster{r.texture, r.width, r.height, exact, &r.coverage};
    };
    if (Entry* r = Find(entry, wantW, wantH, kSnapPixels)) return use(*r);
    // A first sight, or a size that held still since the last frame: its own raster.
    if (entry.rasters.empty() || Settled(entry, wantW, wantH)) {
        RasterCoverage coverage;
        SDL_Texture* tex = Rasterise(file, entry, wantW, wantH, coverage);
        if (!tex) return {};
        entry.rasters.push_back({wantW, wantH, false, tex, frame_, std::move(coverage)});
        bytes_ += BytesOf(wantW, wantH);
        return use(entry.rasters.back());
    }
    // A size in motion: the bucket above it, stretched down onto the rectangle.
    const int bucketW = BucketSize(wantW), bucketH = BucketSize(wantH);
    for (Entry& r : entry.rasters)
        if (r.bucket && r.width == bucketW && r.height == bucketH) return use(r);
    RasterCoverage coverage;
    SDL_Texture* tex = Rasterise(file, entry, bucketW, bucketH, coverage);
    if (!tex) return {};
    entry.rasters.push_back({bucketW, bucketH, true, tex, frame_, std::move(coverage)});
    bytes_ += BytesOf(bucketW, bucketH);
    return use(entry.rasters.back());
}

void SpriteCache::ReportMissing(const std::string& file, const char* why) {
    if (reported_.insert(file).second) LogError("sprite %s: %s", file.c_str(), why);
}

SDL_Texture* SpriteCache::Rasterise(const std::string& file, FileEntry& entry, int w, int h, RasterCoverage& coverage) {
    std::string path = AssetFolder() + "/sprites/" + file;
    bool opened = false;
    auto load = [&](int lw, int lh) -> SDL_Surface* {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (!rw) return nullptr;
        opened = true;
        SDL_Surface* s = EndsWith(file, ".svg") ? IMG_LoadSizedSVG_RW(rw, lw, lh) : IMG_Load_RW(rw, 0);
        SDL_RWclose(rw);
        return s;
    };
    // The rasteriser keeps the drawing's aspect and fits it inside the size it is given; we want
    // it to cover w x h, so we constrain only the axis that limits it.
    float wanted = static_cast<float>(w) / static_cast<float>(h);
    bool byWidth = entry.aspect <= 0.0f || wanted >= entry.aspect;
    SDL_Surface* surface = byWidth ? load(w, 0) : load(0, h);
    if (surface && entry.aspect <= 0.0f && surface->h > 0) {
        entry.aspect = static_cast<float>(surface->w) / static_cast<float>(surface->h);
        if (surface->h < h && EndsWith(file, ".svg")) {
            SDL_FreeSurface(surface);
            surface = load(0, h);
        }
    }
    if (!surface) {
        entry.missing = true;
        ReportMissing(file, opened ? IMG_GetError() : "file not found");
        return nullptr;
    }
    ++rasterised_;
    // In the target's own pixel format the software renderer blends with its fast blitter.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
            SDL_FreeSurface(surface);
            surface = converted;
        }
    }
    // A sprite stretched to another aspect than its drawing's is resampled to the rectangle once
    // here, so that drawing it is a plain copy.
    if (surface->w != w || surface->h != h) {
        SDL_Surface* fitted = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (fitted && SDL_SoftStretchLinear(surface, nullptr, fitted, nullptr) == 0) {
            SDL_FreeSurface(surface);
            surface = fitted;
        } else if (fitted) {
            SDL_FreeSurface(fitted);
        }
    }
    coverage = RasterCoverage::Of(surface);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!tex) {
        LogError("sprite %s: texture failed: %s", file.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

}  // namespace engine

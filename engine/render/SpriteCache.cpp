#include "engine/render/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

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

// Only a few textures stay unused for long (sizes a finished animation passed through); they are
// dropped once the cache holds more than this many.
constexpr size_t kEvictAbove = 128;
constexpr unsigned long long kEvictAfterFrames = 600;
constexpr unsigned long long kEvictCheckEvery = 120;

}  // namespace

std::string SpriteCache::AssetDirectory() {
    if (const char* env = std::getenv("SKYWARD_ASSET_DIR"); env && *env) return env;
    return SKYWARD_DEFAULT_ASSET_DIR;
}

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
        for (Raster& r : entry.rasters)
            if (r.texture) SDL_DestroyTexture(r.texture);
    files_.clear();
}

void SpriteCache::EndFrame() {
    ++frame_;
    if (frame_ % kEvictCheckEvery != 0 || TextureCount() <= kEvictAbove) return;
    for (auto& [name, entry] : files_) {
        std::erase_if(entry.rasters, [](const Raster& r) {
            if (frame_ - r.lastUsed < kEvictAfterFrames) return false;
            SDL_DestroyTexture(r.texture);
            return true;
        });
    }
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

SDL_Texture* SpriteCache::Get(const std::string& file, int pixelW, int pixelH) {
    if (!renderer_ || file.empty()) return nullptr;
    int bucketW = BucketSize(pixelW);
    int bucketH = BucketSize(pixelH);
    auto it = files_.find(file);
    if (it == files_.end()) it = files_.emplace(file, FileEntry{}).first;
    FileEntry& entry = it->second;
    if (entry.missing) return nullptr;
    for (Raster& r : entry.rasters)
        if (r.bucketW == bucketW && r.bucketH == bucketH) {
            r.lastUsed = frame_;
            return r.texture;
        }
    SDL_Texture* tex = Rasterise(file, entry, bucketW, bucketH);
    if (!tex) return nullptr;
    entry.rasters.push_back({bucketW, bucketH, tex, frame_});
    return tex;
}

void SpriteCache::ReportMissing(const std::string& file, const char* why) {
    if (reported_.insert(file).second) LogError("sprite %s: %s", file.c_str(), why);
}

SDL_Texture* SpriteCache::Rasterise(const std::string& file, FileEntry& entry, int bucketW, int bucketH) {
    std::string path = AssetDirectory() + "/sprites/" + file;
    bool opened = false;
    auto load = [&](int w, int h) -> SDL_Surface* {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (!rw) return nullptr;
        opened = true;
        SDL_Surface* s = EndsWith(file, ".svg") ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
        SDL_RWclose(rw);
        return s;
    };
    // The rasteriser fits the drawing inside the size it is given; we want it to cover the bucket
    // on both axes, so we constrain only the axis that limits it.
    float wanted = static_cast<float>(bucketW) / static_cast<float>(bucketH);
    bool byWidth = entry.aspect <= 0.0f || wanted >= entry.aspect;
    SDL_Surface* surface = byWidth ? load(bucketW, 0) : load(0, bucketH);
    if (surface && entry.aspect <= 0.0f && surface->h > 0) {
        entry.aspect = static_cast<float>(surface->w) / static_cast<float>(surface->h);
        if (surface->h < bucketH && EndsWith(file, ".svg")) {
            SDL_FreeSurface(surface);
            surface = load(0, bucketH);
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

#pragma once
// Sprite textures rasterised from the SVG files of <asset folder>/sprites/ at the pixel size they
// are drawn at, so a frame copies them pixel for pixel (the cheap, sharp copy). A size that keeps
// changing from frame to frame (a scale animation) is served from textures in size buckets about
// 19 % apart instead, stretched onto their rectangle, so an animation does not rasterise every
// frame; once the size holds still for a frame, the exact raster is made. World sprites and UI
// images share this cache; it is emptied when the window's size or density changes.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/RasterCoverage.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SpriteCache {
public:
    // Textures belong to one renderer: setting another one (or null) frees every texture.
    static void SetRenderer(SDL_Renderer* renderer);

    // A raster and its size in pixels.
    struct Raster {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        // Within a pixel of the size asked for: drawn at its own size, unfiltered.
        bool exact = false;
        // Where its pixels show; valid until the next Get.
        const RasterCoverage* coverage = nullptr;
    };
    // The sprite file for a rectangle of w x h pixels. Null texture when the file is missing or
    // unreadable (logged once per file) or no renderer is set.
    static Raster Get(const std::string& file, float w, float h);
    // A 1x1 white texture: tinted, it fills a rotated rectangle (the magenta missing-sprite mark).
    static SDL_Texture* WhiteTexture();

    // Frees every texture; the next Get rasterises anew.
    static void Clear();
    // Called once per frame after everything drew: textures unused for a while are freed.
    static void EndFrame();

    // Smallest bucket that holds the given size (at least 1 pixel, at most kMaxBucket or what the
    // renderer can hold).
    static int BucketSize(int pixels);
    static constexpr int kMaxBucket = 4096;
    static size_t TextureCount();
    static size_t TextureBytes() { return bytes_; }
    static unsigned long long RasteriseCount() { return rasterised_; }

private:
    struct Entry {
        int width = 0, height = 0;
        bool bucket = false;  // made for a size in motion
        SDL_Texture* texture = nullptr;
        unsigned long long lastUsed = 0;
        RasterCoverage coverage;
    };
    struct Request {
        int width = 0, height = 0;
        unsigned long long frame = 0;
    };
    struct FileEntry {
        bool missing = false;
        float aspect = 0.0f;  // width / height of the drawing, 0 until first rasterised
        std::vector<Entry> rasters;
        std::vector<Request> unsettled;  // exact sizes asked for lately and not made yet
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using FileMap = std::unordered_map<std::string, FileEntry, NameHash, std::equal_to<>>;

    static Entry* Find(FileEntry& entry, int w, int h, int tolerance);
    static bool Settled(FileEntry& entry, int w, int h);
    static SDL_Texture* Rasterise(const std::string& file, FileEntry& entry, int w, int h, RasterCoverage& coverage);
    static void ReportMissing(const std::string& file, const char* why);
    static int Clamp(int pixels);

    static inline SDL_Renderer* renderer_ = nullptr;
    static inline FileMap files_;
    static inline SDL_Texture* white_ = nullptr;
    static inline int maxTexture_ = kMaxBucket;
    static inline std::unordered_set<std::string> reported_;
    static inline unsigned long long frame_ = 0;
    static inline unsigned long long rasterised_ = 0;
    static inline size_t bytes_ = 0;  // the rasters' pixels
};

}  // namespace engine

#pragma once
// Sprite textures rasterised from the SVG files of <asset folder>/sprites/ at the pixel size they
// are drawn at. Sizes are rounded up to buckets about 19 % apart, so a zoom or a scale animation
// reuses a handful of textures instead of rasterising every frame. World sprites and UI images
// share this cache; it is emptied when the window's size or density changes.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SpriteCache {
public:
    // $SKYWARD_ASSET_DIR when set, otherwise the build's asset folder.
    static std::string AssetDirectory();

    // Textures belong to one renderer: setting another one (or null) frees every texture.
    static void SetRenderer(SDL_Renderer* renderer);

    // The sprite file rasterised to at least pixelW x pixelH (each rounded up to a bucket; the
    // file's own aspect is kept, so the caller stretches it onto its rectangle). Null when the
    // file is missing or unreadable (logged once per file) or no renderer is set.
    static SDL_Texture* Get(const std::string& file, int pixelW, int pixelH);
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
    static unsigned long long RasteriseCount() { return rasterised_; }

private:
    struct Raster {
        int bucketW = 0, bucketH = 0;
        SDL_Texture* texture = nullptr;
        unsigned long long lastUsed = 0;
    };
    struct FileEntry {
        bool missing = false;
        float aspect = 0.0f;  // width / height of the drawing, 0 until first rasterised
        std::vector<Raster> rasters;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using FileMap = std::unordered_map<std::string, FileEntry, NameHash, std::equal_to<>>;

    static SDL_Texture* Rasterise(const std::string& file, FileEntry& entry, int bucketW, int bucketH);
    static void ReportMissing(const std::string& file, const char* why);

    static inline SDL_Renderer* renderer_ = nullptr;
    static inline FileMap files_;
    static inline SDL_Texture* white_ = nullptr;
    static inline int maxTexture_ = kMaxBucket;
    static inline std::unordered_set<std::string> reported_;
    static inline unsigned long long frame_ = 0;
    static inline unsigned long long rasterised_ = 0;
};

}  // namespace engine

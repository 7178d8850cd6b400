#pragma once
// Text textures from the game's font (SDL_ttf): lines wrapped to a width and aligned, an
// optional dark outline around the glyphs. A drawn text is cached under everything that shapes
// it (string, pixel size, weight, outline, colour, alignment, wrap width) and dropped once it has
// gone unused for a while, so a counting number does not pile up textures.
#include <SDL_ttf.h>  // TTF_Font: its struct tag differs between SDL_ttf releases

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/ui/Text.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

struct TextStyle {
    int pixelSize = 48;
    bool bold = false;
    int outline = 0;                         // pixels of dark outline around the glyphs, 0 for none
    std::uint8_t r = 255, g = 255, b = 255;  // alpha is applied when drawing, so fades reuse the texture
    TextAlign alignment = TextAlign::Center;
    int wrapWidth = 0;  // pixels the glyphs (outline excluded) may take per line; 0: newlines only
};

class TextRenderer {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    // DejaVuSans.ttf, or DejaVuSans-Bold.ttf for bold: the system's copy first, else the bundled one.
    static std::string FontPath(bool bold);
    // The outline and the shadow offset grow with the text, so large numbers keep their weight.
    static int OutlineFor(int pixelSize);
    static int ShadowOffsetFor(int pixelSize);

    // Textures belong to one renderer: another one (or null) frees every texture first.
    static void SetRenderer(SDL_Renderer* renderer);
    // The text as a texture (white areas stay transparent); null texture for an empty string,
    // a missing font or a failed render (logged once).
    static Rendered Get(const std::string& text, const TextStyle& style);
    // How the text lays out in the style, without drawing it: its lines after wrapping, the widest
    // one's glyphs (outline excluded) and the height of them all, in pixels. Zeros for an empty
    // text or a missing font.
    struct Measured {
        int lines = 0;
        int widest = 0;
        int height = 0;
        int lineSkip = 0;    // from one line's top to the next
        int lineHeight = 0;  // of one line
    };
    static Measured Measure(const std::string& text, const TextStyle& style);
    // The same text rendered into a fresh surface (the caller frees it); for tests and Get.
    static SDL_Surface* RenderSurface(const std::string& text, const TextStyle& style);

    // Once per drawn frame: textures unused for kKeepFrames frames are freed.
    static void EndFrame();
    static void Clear();     // every texture
    static void Shutdown();  // every texture and the fonts
    static size_t CachedCount() { return cache_.size(); }

    static constexpr unsigned long long kKeepFrames = 30;

private:
    struct Entry {
        Rendered rendered;
        unsigned long long lastUsed = 0;
    };
    static TTF_Font* Font(bool bold, int pixelSize, int outline);
    static std::string Key(const std::string& text, const TextStyle& style);

    static inline SDL_Renderer* renderer_ = nullptr;
    static inline std::unordered_map<std::string, Entry> cache_;
    static inline TTF_Font* fonts_[2] = {nullptr, nullptr};  // regular, bold; resized as needed
    static inline bool fontFailed_[2] = {false, false};
    static inline std::unordered_set<std::string> reported_;
    static inline unsigned long long frame_ = 0;
};

}  // namespace engine

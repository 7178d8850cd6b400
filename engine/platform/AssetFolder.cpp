#include "engine/platform/AssetFolder.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace engine {

std::string ProgramFolder() {
    // SDL reads it from the operating system; it needs no SDL_Init.
    static const std::string folder = [] {
        std::string out;
        if (char* base = SDL_GetBasePath()) {
            out = base;
            SDL_free(base);
        }
        return out;
    }();
    return folder;
}

std::string AssetFolder() {
    if (const char* env = std::getenv("SKYWARD_ASSET_DIR"); env && *env) return env;
    static const std::string found = [] {
        namespace fs = std::filesystem;
        const fs::path program = ProgramFolder();
        const std::array<fs::path, 3> candidates = {program / "assets", program / ".." / "assets",
                                                    program / ".." / "share" / "skyward"};
        for (const fs::path& c : candidates) {
            std::error_code ec;
            if (!fs::is_directory(c / "sprites", ec)) continue;
            fs::path tidy = fs::weakly_canonical(c, ec);
            return (ec ? c : tidy).string();
        }
        return candidates[0].string();
    }();
    return found;
}

}  // namespace engine

/*
 * Finds the asset folder by testing candidate places for a `sprites` folder, and builds file paths
 * on the result. ProgramFolder gives the base of the relative candidates, and an environment
 * override skips them altogether. FontFile falls back on AssetFolder, which remembers the outcome
 * of the search.
 */
#include "engine/platform/AssetFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

// The installed data folder relative to the installed program, and the system's font folder;
// the build sets both from its install layout (CMake cache settings).
#ifndef SKYWARD_DATA_FROM_PROGRAM
#define SKYWARD_DATA_FROM_PROGRAM "../share/skyward"
#endif
#ifndef SKYWARD_SYSTEM_FONT_DIR
#define SKYWARD_SYSTEM_FONT_DIR ""
#endif

namespace engine {

namespace fs = std::filesystem;

std::string ProgramFolder() {
    // SDL reads it from the operating system; it needs no SDL_Init.
    static const std::string folder = [] {
        std::string out;
        // SDL hands over an allocated string, so it is copied and freed; null leaves the folder
        // empty.
        if (char* base = SDL_GetBasePath()) {
            out = base;
            SDL_free(base);
        }
        return out;
    }();
    return folder;
}

AssetFolderSearch FindAssetFolder() {
    AssetFolderSearch search;
    // A set override is final: without `sprites` in it the search reports not found and tries
    // nowhere else.
    if (const char* env = std::getenv("SKYWARD_ASSET_DIR"); env && *env) {
        std::error_code ec;
        search.folder = env;
        search.tried = {env};
        search.found = fs::is_directory(fs::path(env) / "sprites", ec);
        return search;
    }
    const fs::path program = ProgramFolder();
    std::vector<fs::path> candidates = {program / "assets", program / ".." / "assets",
                                        program / SKYWARD_DATA_FROM_PROGRAM};
    if (fs::path(SKYWARD_DATA_FROM_PROGRAM) != fs::path("../share/skyward"))
        candidates.push_back(program / ".." / "share" / "skyward");
    // The loop goes on after a match so that `tried` lists every candidate; the first match still
    // wins.
    for (const fs::path& c : candidates) {
        std::error_code ec;
        fs::path tidy = fs::weakly_canonical(c, ec);
        search.tried.push_back((ec ? c : tidy).string());
        if (!search.found && fs::is_directory(c / "sprites", ec)) {
            search.found = true;
            search.folder = search.tried.back();
        }
    }
    // Nothing found: the installed folder is the one a player can check or reinstall.
    if (!search.found) search.folder = search.tried[2];
    return search;
}

std::string AssetFolder() {
    // Asked on each call, before the cached search, so an override set later still takes effect.
    if (const char* env = std::getenv("SKYWARD_ASSET_DIR"); env && *env) return env;
    static const std::string found = FindAssetFolder().folder;
    return found;
}

std::string FontFile(const std::string& name) {
    const fs::path system = SKYWARD_SYSTEM_FONT_DIR;
    if (!system.empty()) {
        std::error_code ec;
        if (fs::is_regular_file(system / name, ec)) return (system / name).string();
    }
    return AssetFolder() + "/fonts/" + name;
}

std::vector<std::string> MissingFiles(const std::string& folder, const std::vector<std::string>& required) {
    std::vector<std::string> missing;
    for (const std::string& name : required) {
        const fs::path path = fs::path(folder) / name;
        std::error_code ec;
        // Opening the file as well catches one that exists but may not be read.
        if (!fs::is_regular_file(path, ec) || !std::ifstream(path, std::ios::binary)) missing.push_back(name);
    }
    return missing;
}

}  // namespace engine

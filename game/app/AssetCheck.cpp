/*
 * Checks an asset folder search, the shipped file list and the font paths, and turns the first
 * kind of trouble found into one sentence for the player. A folder that was not found ends the
 * check at once, since there is nothing to look into.
 */
#include "game/app/AssetCheck.h"

#include <filesystem>

#include "engine/ui/TextRenderer.h"

const std::vector<std::string>& ShippedAssetFiles() {
    static const std::vector<std::string> files = {
#include "AssetManifest.inc"
    };
    return files;
}

std::string AssetFolderProblem(const engine::AssetFolderSearch& search, const std::vector<std::string>& required,
                               const std::vector<std::string>& fontFiles) {
    if (!search.found) {
        std::string tried;
        for (const std::string& folder : search.tried) tried += (tried.empty() ? "" : ", ") + folder;
        return "the game's assets are missing: found no asset folder in " + tried;
    }
    std::vector<std::string> missing = engine::MissingFiles(search.folder, required);
    for (const std::string& font : fontFiles) {
        // With an error code the test returns false instead of throwing, so an unreadable path
        // counts as missing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(font, ec)) missing.push_back(font);
    }
    if (missing.empty()) return "";
    // Only the first is named: three missing files read as "lacks X and 2 more files".
    std::string message = "the game's asset folder " + search.folder + " is incomplete: it lacks " + missing[0];
    if (missing.size() > 1) message += " and " + std::to_string(missing.size() - 1) + " more files";
    return message;
}

std::string AssetFolderProblem() {
    return AssetFolderProblem(engine::FindAssetFolder(), ShippedAssetFiles(),
                              {engine::TextRenderer::FontPath(false), engine::TextRenderer::FontPath(true)});
}

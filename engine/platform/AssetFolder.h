#pragma once
// Where the game's sprites, sounds and fonts are read from. No build path is compiled in, so a
// build tree, an installed prefix and a prefix moved elsewhere all find their own assets.
#include <string>
#include <vector>

namespace engine {

struct AssetFolderSearch {
    std::string folder;              // the one found, or the first one tried
    bool found = false;              // it holds a `sprites` folder
    std::vector<std::string> tried;  // every folder looked at, in order
};

// $SKYWARD_ASSET_DIR when it is set (development: point a build at the source assets);
// otherwise the first of these, relative to the running program, that holds a `sprites` folder:
// `assets` next to it, `../assets` (programs in a build tree's sub-folders), the installed data
// folder (`../share/skyward`, or where the build's install layout puts it, such as
// `../share/games/skyward` beside `/usr/games`).
AssetFolderSearch FindAssetFolder();

// FindAssetFolder().folder, looked up once.
std::string AssetFolder();

// The folder the running program lives in, with a trailing slash ("" when unknown).
std::string ProgramFolder();

// A font file by name: from the system's font folder when the build names one and the file is
// there (Debian's fonts-dejavu-core), otherwise the copy bundled in <asset folder>/fonts.
std::string FontFile(const std::string& name);

// The names in `required` (paths relative to `folder`) that are not readable files there.
std::vector<std::string> MissingFiles(const std::string& folder, const std::vector<std::string>& required);

}  // namespace engine

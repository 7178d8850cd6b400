#pragma once
// Where the game's sprites, sounds and fonts are read from. No build path is compiled in, so a
// build tree, an installed prefix and a prefix moved elsewhere all find their own assets.
#include <string>

namespace engine {

// $SKYWARD_ASSET_DIR when it is set (development: point a build at the source assets);
// otherwise the first of these, relative to the running program, that holds a `sprites` folder:
// `assets` next to it, `../assets` (programs in a build tree's sub-folders), `../share/skyward`
// (an installed prefix). Falls back to `assets` next to the program, so a missing folder shows up
// in the logs as missing files under a path one can check.
std::string AssetFolder();

// The folder the running program lives in, with a trailing slash ("" when unknown).
std::string ProgramFolder();

}  // namespace engine

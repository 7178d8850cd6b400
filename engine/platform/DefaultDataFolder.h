#pragma once
// Where the saves live when nothing else is said, as the XDG base directory rules choose it:
// "$XDG_DATA_HOME/Skyward/Skyward" when that variable holds an absolute path, otherwise
// "$HOME/.local/share/Skyward/Skyward". An empty or relative value counts as unset, so the saves
// never land in the working folder or at the root of the file system.
#include <string>

namespace engine {

class DefaultDataFolder {
public:
    // The folder for these two values (either may be null), or empty when neither is usable.
    static std::string Choose(const char* xdgDataHome, const char* home);
    // Where the folder would be, for a player told that there is none.
    static std::string Describe();
};

}  // namespace engine

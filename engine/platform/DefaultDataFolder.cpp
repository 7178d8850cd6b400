/*
 * Builds the save folder's path from two strings handed in by the caller, trying the first and
 * then the second, without touching the disk.
 */
#include "engine/platform/DefaultDataFolder.h"

namespace engine {

namespace {

constexpr const char* kGameFolders = "/Skyward/Skyward";

// A base folder is usable only as an absolute path; trailing slashes are dropped.
bool Usable(const char* value, std::string& base) {
    if (value == nullptr || value[0] != '/') return false;
    base = value;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    // The root becomes an empty base, so a home of "/" gives "/.local/share/Skyward/Skyward" with
    // no doubled slash.
    if (base == "/") base.clear();
    return true;
}

}  // namespace

std::string DefaultDataFolder::Choose(const char* xdgDataHome, const char* home) {
    std::string base;
    if (Usable(xdgDataHome, base)) return base + kGameFolders;
    if (Usable(home, base)) return base + "/.local/share" + kGameFolders;
    return {};
}

std::string DefaultDataFolder::Describe() {
    return std::string("$XDG_DATA_HOME") + kGameFolders + " or $HOME/.local/share" + kGameFolders +
           "; HOME is not set to an absolute path";
}

}  // namespace engine

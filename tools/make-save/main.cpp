// skyward-make-save: writes a save file for a driver scenario from a readable description,
// through the game's own writer, so the bytes are exactly those the game itself would write.
//
//   skyward-make-save DESCRIPTION DATA_DIR
//
// DESCRIPTION is named after the file it produces plus ".txt" ("player.sav.txt" gives
// DATA_DIR/player.sav). Each line holds a field name of the profile and its value
// ("rocketSpeed 20"); `#` starts a comment; fields not named keep a fresh profile's value.
// Values are written as given, unclamped, so a scenario may also hold what the game clamps.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/platform/DataFiles.h"
#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/SLM_Player.h"
#include "game/progression/UpgradeLines.h"

namespace {

int Fail(const std::string& why) {
    std::cerr << "skyward-make-save: " << why << "\n"
              << "usage: skyward-make-save DESCRIPTION DATA_DIR   (DESCRIPTION named player.sav.txt)\n";
    return 2;
}

bool ParseInt32(const std::string& s, std::int32_t& out) {
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

// The stored fields of the profile, by name.
std::map<std::string, std::int32_t GLB_PlayerInfo::*> PlayerFields() {
    std::map<std::string, std::int32_t GLB_PlayerInfo::*> fields = {{"TotalCoins", &GLB_PlayerInfo::TotalCoins}};
    for (const UpgradeLine& line : UpgradeLines()) fields.emplace(line.levelField, line.level);
    return fields;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("needs a description and a data folder");
    const std::filesystem::path description = argv[1];
    if (description.filename() != "player.sav.txt") return Fail("no save file is made from " + description.string());
    std::ifstream in(description);
    if (!in) return Fail("cannot read " + description.string());

    // Not attached to any object: the writer only reads the fields.
    GLB_PlayerInfo player;
    player.InitPlayerInfo();
    const auto fields = PlayerFields();
    std::set<std::string> seen;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string name, value, extra;
        if (!(words >> name)) continue;
        const std::string where = description.string() + ":" + std::to_string(number) + ": ";
        std::int32_t v = 0;
        if (!(words >> value) || (words >> extra) || !ParseInt32(value, v))
            return Fail(where + "expected a field name and one whole number");
        auto field = fields.find(name);
        if (field == fields.end()) return Fail(where + "the player file holds no field " + name);
        if (!seen.insert(name).second) return Fail(where + name + " is given twice");
        player.*(field->second) = v;
    }

    engine::DataFiles::SetFolder(argv[2]);
    // A game running on that folder would save over this file, or this one over the game's.
    std::string claimError;
    if (engine::DataFiles::ClaimFolder(claimError) != engine::DataFiles::Claim::Ours)
        return Fail("cannot use " + std::string(argv[2]) + ": " + claimError);
    SLM_Player::SavePlayer(player);
    if (!engine::DataFiles::Exists(engine::DataFiles::Folder() + "/player.sav"))
        return Fail("could not write the player file into " + std::string(argv[2]));
    return 0;
}

#pragma once
// The player file "/player.sav": coins and the level of each upgrade line at its place.
#include <cstdint>
#include <vector>

class GLB_PlayerInfo;

class SLM_Player {
public:
    // The stored record: [0] TotalCoins, then each upgrade line's level at its place
    // (UpgradeLines.h), which is the profile's field order.
    struct PlayerData {
        std::vector<std::int32_t> stats;
    };
    static void SavePlayer(const GLB_PlayerInfo& player);
    // Sets stats to 11 zeros first. With a readable file hands its stats out unclamped and at
    // the length stored (the profile clamps and takes what they hold) and answers true; a
    // missing or unreadable file answers false and leaves the zeros.
    static bool LoadPlayer(std::vector<std::int32_t>& stats);
};

#pragma once
// The player file "/player.sav": coins and the ten upgrade levels.
#include <cstdint>
#include <vector>

class GLB_PlayerInfo;

class SLM_Player {
public:
    // The stored record: [0] TotalCoins, then the ten levels in menu order.
    struct PlayerData {
        std::vector<std::int32_t> stats;
    };
    static void SavePlayer(const GLB_PlayerInfo& player);
    // Sets stats to 11 zeros first; false when there is no readable file.
    static bool LoadPlayer(std::vector<std::int32_t>& stats);
};

#include "game/progression/SLM_Player.h"

// The file format arrives with the save files; until then a flight's progress lives in memory.
void SLM_Player::SavePlayer(const GLB_PlayerInfo&) {}

bool SLM_Player::LoadPlayer(std::vector<std::int32_t>& stats) {
    stats.assign(11, 0);
    return false;
}

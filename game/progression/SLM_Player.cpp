#include "game/progression/SLM_Player.h"

#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/SLM_SaveFile.h"
#include "game/progression/UpgradeLines.h"

namespace {
constexpr const char* kFileName = "/player.sav";
constexpr const char* kClassName = "SLM_Player+PlayerData";
constexpr std::size_t kStatCount = 1 + kUpgradeLineCount;
}  // namespace

void SLM_Player::SavePlayer(const GLB_PlayerInfo& player) {
    PlayerData data;
    data.stats.assign(kStatCount, 0);
    data.stats[0] = player.TotalCoins;
    for (const UpgradeLine& line : UpgradeLines()) data.stats[line.storedAt] = player.*line.level;
    SLM_SaveFile::Write(kFileName, {kClassName, {{"stats", NrbfElementType::Int32, data.stats}}});
}

bool SLM_Player::LoadPlayer(std::vector<std::int32_t>& stats) {
    stats.assign(kStatCount, 0);
    return SLM_SaveFile::Load(kFileName, kClassName, [&](const NrbfRecord& record) {
        // Shorter (an earlier version's) or longer (a later one's), the stats are handed out as
        // stored: the profile takes what they hold.
        const std::vector<std::int32_t>* stored = SLM_SaveFile::ArrayMember(record, "stats", NrbfElementType::Int32);
        if (!stored) return false;
        stats = *stored;
        return true;
    });
}

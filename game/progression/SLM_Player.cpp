#include "game/progression/SLM_Player.h"

#include "game/progression/GLB_PlayerInfo.h"
#include "game/progression/SLM_SaveFile.h"

namespace {
constexpr const char* kFileName = "/player.sav";
constexpr const char* kClassName = "SLM_Player+PlayerData";
constexpr std::size_t kStatCount = 11;
}  // namespace

void SLM_Player::SavePlayer(const GLB_PlayerInfo& player) {
    PlayerData data;
    data.stats = {player.TotalCoins,
                  player.rocketSpeed,
                  player.rocketBoost,
                  player.rocketWings,
                  player.rocketShield,
                  player.rocketFuelTank,
                  player.rocketFuelConsumption,
                  player.rocketCloudField,
                  player.itemCoins,
                  player.itemFuel,
                  player.itemRepair};
    SLM_SaveFile::Write(kFileName, {kClassName, {{"stats", NrbfElementType::Int32, data.stats}}});
}

bool SLM_Player::LoadPlayer(std::vector<std::int32_t>& stats) {
    stats.assign(kStatCount, 0);
    return SLM_SaveFile::Load(kFileName, kClassName, [&](const NrbfRecord& record) {
        // An array too short to hold every value is no profile: the caller keeps what it has.
        const std::vector<std::int32_t>* stored =
            SLM_SaveFile::ArrayMember(record, "stats", NrbfElementType::Int32, kStatCount);
        if (!stored) return false;
        stats = *stored;
        return true;
    });
}

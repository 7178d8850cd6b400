#include "game/progression/SLM_Achievements.h"

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/Log.h"
#include "game/progression/GLB_Records.h"
#include "game/progression/SLM_SaveFile.h"

namespace {

constexpr const char* kFileName = "/achievements.sav";
constexpr const char* kClassName = "SLM_Achievements+AchievementsData";
// The members in category order: member i holds the collected flags of the records' ladder i.
constexpr std::array<const char*, 6> kMemberNames = {"statsHeight",     "statsAlive",     "statsDestroy",
                                                     "statsDmgReceive", "statsDmgRepair", "statsCollectedBonnuses"};

}  // namespace

void SLM_Achievements::SaveAchievements() {
    const GLB_Records* records = GLB_Records::instance;
    if (!records) {
        engine::LogError("SaveAchievements: no records service");
        return;
    }
    const std::span<const GLB_Records::Ladder> ladders = GLB_Records::Ladders();
    NrbfRecord record{kClassName, {}};
    for (std::size_t i = 0; i < kMemberNames.size(); ++i) {
        const std::vector<bool>& flags = records->*ladders[i].collected;
        record.members.push_back(
            {kMemberNames[i], NrbfElementType::Boolean, std::vector<std::int32_t>(flags.begin(), flags.end())});
    }
    SLM_SaveFile::Write(kFileName, record);
}

bool SLM_Achievements::LoadAchievements() {
    GLB_Records* records = GLB_Records::instance;
    if (!records) return false;
    const std::span<const GLB_Records::Ladder> ladders = GLB_Records::Ladders();
    return SLM_SaveFile::Load(kFileName, kClassName, [&](const NrbfRecord& record) {
        // Every member is checked before any flag changes, so a damaged file changes nothing. A
        // file of an earlier version may lack a whole category: its flags keep their values.
        std::array<const std::vector<std::int32_t>*, kMemberNames.size()> stored{};
        for (std::size_t i = 0; i < kMemberNames.size(); ++i) {
            if (!record.FindMember(kMemberNames[i])) continue;
            stored[i] = SLM_SaveFile::ArrayMember(record, kMemberNames[i], NrbfElementType::Boolean);
            if (!stored[i]) return false;
        }
        for (std::size_t i = 0; i < kMemberNames.size(); ++i) {
            if (!stored[i]) continue;
            std::vector<bool>& flags = records->*ladders[i].collected;
            const std::vector<std::int32_t>& values = *stored[i];
            for (std::size_t pos = 0; pos < values.size() && pos < flags.size(); ++pos) flags[pos] = values[pos] != 0;
        }
        return true;
    });
}

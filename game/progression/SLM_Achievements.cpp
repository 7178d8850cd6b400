#include "game/progression/SLM_Achievements.h"

#include <array>
#include <cstdint>

#include "engine/core/Log.h"
#include "game/progression/GLB_Records.h"
#include "game/progression/SLM_SaveFile.h"

namespace {

constexpr const char* kFileName = "/achievements.sav";
constexpr const char* kClassName = "SLM_Achievements+AchievementsData";
constexpr std::size_t kCategoryCount = 6;
constexpr std::array<const char*, kCategoryCount> kMemberNames = {
    "statsHeight", "statsAlive", "statsDestroy", "statsDmgReceive", "statsDmgRepair", "statsCollectedBonnuses"};

// The live flag arrays in category order, the same order as the members.
std::array<std::vector<bool>*, kCategoryCount> LiveFlags(GLB_Records& records) {
    return {&records.collectedHeight,     &records.collectedAlive,     &records.collectedDestroy,
            &records.collectedDmgReceive, &records.collectedDmgRepair, &records.collectedBonuses};
}

std::vector<std::int32_t> AsElements(const std::vector<bool>& flags) {
    return std::vector<std::int32_t>(flags.begin(), flags.end());
}

}  // namespace

void SLM_Achievements::SaveAchievements() {
    GLB_Records* records = GLB_Records::instance;
    if (!records) {
        engine::LogError("SaveAchievements: no records service");
        return;
    }
    AchievementsData data{records->collectedHeight,     records->collectedAlive,     records->collectedDestroy,
                          records->collectedDmgReceive, records->collectedDmgRepair, records->collectedBonuses};
    const std::array<const std::vector<bool>*, kCategoryCount> arrays = {
        &data.statsHeight,     &data.statsAlive,     &data.statsDestroy,
        &data.statsDmgReceive, &data.statsDmgRepair, &data.statsCollectedBonnuses};
    NrbfRecord record{kClassName, {}};
    for (std::size_t i = 0; i < kCategoryCount; ++i)
        record.members.push_back({kMemberNames[i], NrbfElementType::Boolean, AsElements(*arrays[i])});
    SLM_SaveFile::Write(kFileName, record);
}

bool SLM_Achievements::LoadAchievements() {
    GLB_Records* records = GLB_Records::instance;
    if (!records) return false;
    return SLM_SaveFile::Load(kFileName, kClassName, [&](const NrbfRecord& record) {
        // Every member is checked before any flag changes, so a damaged file changes nothing.
        std::array<const std::vector<std::int32_t>*, kCategoryCount> stored{};
        for (std::size_t i = 0; i < kCategoryCount; ++i) {
            stored[i] = SLM_SaveFile::ArrayMember(record, kMemberNames[i], NrbfElementType::Boolean, 0);
            if (!stored[i]) return false;
        }
        std::array<std::vector<bool>*, kCategoryCount> live = LiveFlags(*records);
        for (std::size_t i = 0; i < kCategoryCount; ++i) {
            std::vector<bool>& flags = *live[i];
            const std::vector<std::int32_t>& values = *stored[i];
            for (std::size_t pos = 0; pos < values.size() && pos < flags.size(); ++pos) flags[pos] = values[pos] != 0;
        }
        return true;
    });
}

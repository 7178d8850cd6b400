#include "game/progression/SLM_Records.h"

#include <span>

#include "engine/core/Log.h"
#include "game/progression/GLB_Records.h"
#include "game/progression/SLM_SaveFile.h"

namespace {
constexpr const char* kFileName = "/records.sav";
constexpr const char* kClassName = "SLM_Records+RecordsData";
}  // namespace

void SLM_Records::SaveRecords() {
    const GLB_Records* records = GLB_Records::instance;
    if (!records) {
        engine::LogError("SaveRecords: no records service");
        return;
    }
    RecordsData data;
    for (const GLB_Records::Ladder& ladder : GLB_Records::Ladders()) data.stats.push_back(records->*ladder.record);
    SLM_SaveFile::Write(kFileName, {kClassName, {{"stats", NrbfElementType::Int32, data.stats}}});
}

bool SLM_Records::LoadRecords() {
    GLB_Records* records = GLB_Records::instance;
    if (!records) return false;
    // The stored values are in category order, the order of the ladders.
    const std::span<const GLB_Records::Ladder> ladders = GLB_Records::Ladders();
    return SLM_SaveFile::Load(kFileName, kClassName, [&](const NrbfRecord& record) {
        const std::vector<std::int32_t>* stored = SLM_SaveFile::ArrayMember(record, "stats", NrbfElementType::Int32);
        if (!stored) return false;
        // A file of an earlier version may hold fewer records: the missing ones keep their values.
        for (std::size_t i = 0; i < ladders.size() && i < stored->size(); ++i)
            records->*ladders[i].record = (*stored)[i];
        return true;
    });
}

#include "game/progression/SLM_Records.h"

#include "engine/core/Log.h"
#include "game/progression/GLB_Records.h"
#include "game/progression/SLM_SaveFile.h"

namespace {
constexpr const char* kFileName = "/records.sav";
constexpr const char* kClassName = "SLM_Records+RecordsData";
constexpr std::size_t kStatCount = 6;
}  // namespace

void SLM_Records::SaveRecords() {
    const GLB_Records* records = GLB_Records::instance;
    if (!records) {
        engine::LogError("SaveRecords: no records service");
        return;
    }
    RecordsData data;
    data.stats = {records->MaxHightReached, records->LongestTimeAlive, records->MostEnemyDestroyed,
                  records->MostDmgReceived, records->MostDmgRepaired,  records->MostBonusesCollected};
    SLM_SaveFile::Write(kFileName, {kClassName, {{"stats", NrbfElementType::Int32, data.stats}}});
}

bool SLM_Records::LoadRecords() {
    GLB_Records* records = GLB_Records::instance;
    if (!records) return false;
    return SLM_SaveFile::Load(kFileName, kClassName, [&](const NrbfRecord& record) {
        const std::vector<std::int32_t>* stored =
            SLM_SaveFile::ArrayMember(record, "stats", NrbfElementType::Int32, kStatCount);
        if (!stored) return false;
        const std::vector<std::int32_t>& stats = *stored;
        records->MaxHightReached = stats[0];
        records->LongestTimeAlive = stats[1];
        records->MostEnemyDestroyed = stats[2];
        records->MostDmgReceived = stats[3];
        records->MostDmgRepaired = stats[4];
        records->MostBonusesCollected = stats[5];
        return true;
    });
}

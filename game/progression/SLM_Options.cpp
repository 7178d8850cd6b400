/*
 * Stores the option flags as a record with the single member "stats", each flag widened to 0 or 1,
 * and narrows them again on loading. SLM_SaveFile does the file handling.
 */
#include "game/progression/SLM_Options.h"

#include <cstdint>

#include "game/progression/SLM_SaveFile.h"

namespace {
constexpr const char* kFileName = "/options.sav";
constexpr const char* kClassName = "SLM_Options+OptionsData";
}  // namespace

void SLM_Options::SaveOptions(const OptionsData& data) {
    std::vector<std::int32_t> elements(data.stats.begin(), data.stats.end());
    SLM_SaveFile::Write(kFileName, {kClassName, {{"stats", NrbfElementType::Boolean, elements}}});
}

bool SLM_Options::LoadOptions(OptionsData& data) {
    return SLM_SaveFile::Load(kFileName, kClassName, [&](const NrbfRecord& record) {
        const std::vector<std::int32_t>* stored = SLM_SaveFile::ArrayMember(record, "stats", NrbfElementType::Boolean);
        if (!stored) return false;
        // Replaces the whole list, so its length becomes the stored one, not necessarily four.
        data.stats.assign(stored->begin(), stored->end());
        return true;
    });
}

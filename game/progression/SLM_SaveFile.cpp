#include "game/progression/SLM_SaveFile.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"
#include "game/progression/NrbfStream.h"

std::string SLM_SaveFile::PathOf(std::string_view fileName) {
    return engine::DataFiles::Folder() + std::string(fileName);
}

bool SLM_SaveFile::Exists(std::string_view fileName) { return engine::DataFiles::Exists(PathOf(fileName)); }

void SLM_SaveFile::Write(std::string_view fileName, const NrbfRecord& record) {
    std::string path = PathOf(fileName);
    if (!engine::DataFiles::WriteAtomic(path, WriteNrbf(record)))
        engine::LogError("Save: could not write %s", path.c_str());
}

std::optional<NrbfRecord> SLM_SaveFile::Read(std::string_view fileName, std::string_view className) {
    std::string path = PathOf(fileName);
    std::vector<std::uint8_t> bytes;
    if (!engine::DataFiles::ReadAll(path, bytes, kMaxFileBytes)) {
        engine::LogError("Load: could not read %s", path.c_str());
        return std::nullopt;
    }
    std::optional<NrbfRecord> record = ReadNrbf(bytes);
    if (!record) {
        engine::LogError("Load: %s is not a readable save file", path.c_str());
        return std::nullopt;
    }
    if (record->className != className) {
        engine::LogError("Load: %s holds another record", path.c_str());
        return std::nullopt;
    }
    return record;
}

const std::vector<std::int32_t>* SLM_SaveFile::ArrayMember(const NrbfRecord& record, std::string_view memberName,
                                                           NrbfElementType elementType, std::size_t minLength) {
    const NrbfMember* member = record.FindMember(memberName);
    if (!member || member->elementType != elementType || !member->values) return nullptr;
    if (member->values->size() < minLength) return nullptr;
    return &*member->values;
}

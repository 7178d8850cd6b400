#include "game/progression/SLM_SaveFile.h"

#include <cstddef>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"
#include "game/progression/NrbfStream.h"

std::string SLM_SaveFile::PathOf(std::string_view fileName) {
    return engine::DataFiles::Folder() + std::string(fileName);
}

void SLM_SaveFile::Write(std::string_view fileName, const NrbfRecord& record) {
    std::string path = PathOf(fileName);
    if (kept_.contains(path)) {
        // Perhaps it can be moved aside now (the folder made writable again, say).
        std::string whyNot;
        if (!engine::DataFiles::MoveAside(path, kUnreadableLabel, whyNot)) {
            engine::LogError("Save: %s not saved: the unreadable file there is kept as it is (%s)", path.c_str(),
                             whyNot.c_str());
            return;
        }
        kept_.erase(path);
    }
    if (!engine::DataFiles::WriteAtomic(path, WriteNrbf(WithStoredTails(path, record))))
        engine::LogError("Save: could not write %s", path.c_str());
}

bool SLM_SaveFile::Load(std::string_view fileName, std::string_view className,
                        const std::function<bool(const NrbfRecord&)>& take) {
    std::string path = PathOf(fileName);
    if (!engine::DataFiles::Exists(path)) return false;
    std::string whyNot;
    std::optional<NrbfRecord> record = ReadRecord(path, className, whyNot);
    if (record && take(*record)) {
        loaded_.insert_or_assign(path, std::move(*record));
        return true;
    }
    loaded_.erase(path);
    SetAside(path, record ? "it does not hold every value" : whyNot);
    return false;
}

NrbfRecord SLM_SaveFile::WithStoredTails(const std::string& path, const NrbfRecord& record) {
    auto stored = loaded_.find(path);
    if (stored == loaded_.end() || stored->second.className != record.className) return record;
    NrbfRecord written = record;
    for (NrbfMember& member : written.members) {
        const NrbfMember* old = stored->second.FindMember(member.name);
        if (!old || old->elementType != member.elementType || !old->values || !member.values) continue;
        const std::vector<std::int32_t>& oldValues = *old->values;
        std::vector<std::int32_t>& values = *member.values;
        if (oldValues.size() > values.size())
            values.insert(values.end(), oldValues.begin() + static_cast<std::ptrdiff_t>(values.size()),
                          oldValues.end());
    }
    return written;
}

std::optional<NrbfRecord> SLM_SaveFile::Read(std::string_view fileName, std::string_view className) {
    std::string whyNot;
    return ReadRecord(PathOf(fileName), className, whyNot);
}

std::optional<NrbfRecord> SLM_SaveFile::ReadRecord(const std::string& path, std::string_view className,
                                                   std::string& whyNot) {
    std::vector<std::uint8_t> bytes;
    if (!engine::DataFiles::ReadAll(path, bytes, kMaxFileBytes, whyNot)) return std::nullopt;
    std::optional<NrbfRecord> record = ReadNrbf(bytes);
    if (!record) {
        whyNot = "not a save stream";
        return std::nullopt;
    }
    if (record->className != className) {
        whyNot = "it holds another record (" + record->className + ")";
        return std::nullopt;
    }
    return record;
}

void SLM_SaveFile::SetAside(const std::string& path, const std::string& whyUnusable) {
    std::string whyNot;
    if (std::optional<std::string> aside = engine::DataFiles::MoveAside(path, kUnreadableLabel, whyNot)) {
        engine::LogError("Load: %s cannot be read (%s); kept as %s, going on without it", path.c_str(),
                         whyUnusable.c_str(), aside->c_str());
        return;
    }
    kept_.insert(path);
    engine::LogError("Load: %s cannot be read (%s) nor moved aside (%s); it will not be saved over", path.c_str(),
                     whyUnusable.c_str(), whyNot.c_str());
}

const std::vector<std::int32_t>* SLM_SaveFile::ArrayMember(const NrbfRecord& record, std::string_view memberName,
                                                           NrbfElementType elementType, std::size_t minLength) {
    const NrbfMember* member = record.FindMember(memberName);
    if (!member || member->elementType != elementType || !member->values) return nullptr;
    if (member->values->size() < minLength) return nullptr;
    return &*member->values;
}

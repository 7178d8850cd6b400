/*
 * Loads and saves records while keeping files it could not use from being overwritten. Loading
 * reads the bytes, checks the class name and offers the record to the caller's callback, then
 * remembers the outcome by path: the accepted record, a failed read, or an unusable file that
 * could not be moved away. Write consults that memory before replacing anything, so a path should
 * be loaded before it is first saved; one never loaded is simply written over.
 */
#include "game/progression/SLM_SaveFile.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"
#include "game/progression/NrbfStream.h"
#include "game/progression/SaveNotice.h"

namespace {

std::string FileNameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Joined without a separator, so the name brings its own leading slash, as "/options.sav" does.
std::string SLM_SaveFile::PathOf(std::string_view fileName) {
    return engine::DataFiles::Folder() + std::string(fileName);
}

void SLM_SaveFile::Write(std::string_view fileName, const NrbfRecord& record) {
    // Has to come before any path is built: with an empty folder PathOf would give "/options.sav",
    // a file at the root of the file system.
    if (engine::DataFiles::Folder().empty()) {
        engine::LogError("Save: %s not saved: there is no data folder", std::string(fileName).c_str());
        Saved(std::string(fileName), false, "there is no folder to save in");
        return;
    }
    std::string path = PathOf(fileName);
    // Unlike the kept_ case below, nothing is retried here: the file may be good, so it is neither
    // moved nor replaced until ForgetProblems empties the set.
    if (heldBack_.contains(path)) {
        engine::LogError("Save: %s not saved: it could not be read at start, so it is kept as it is", path.c_str());
        Saved(path, false, FileNameOf(path) + " could not be read, so it is kept as it is");
        return;
    }
    if (kept_.contains(path)) {
        // Perhaps it can be moved aside now (the folder made writable again, say).
        std::string whyNot;
        if (!engine::DataFiles::MoveAside(path, kUnreadableLabel, whyNot)) {
            engine::LogError("Save: %s not saved: the unreadable file there is kept as it is (%s)", path.c_str(),
                             whyNot.c_str());
            // The notice depends on the words MoveAside puts into whyNot; if that wording changes,
            // the general message is shown instead.
            const bool full = whyNot.find("is taken") != std::string::npos;
            Saved(path, false,
                  full ? "the folder holds too many set-aside copies of " + FileNameOf(path)
                       : "the damaged " + FileNameOf(path) + " there cannot be moved aside (" + whyNot + ")");
            return;
        }
        // The old file is out of the way, so later saves skip this step even if the write below
        // fails.
        kept_.erase(path);
    }
    int error = 0;
    const bool ok = engine::DataFiles::WriteAtomic(path, WriteNrbf(WithStoredTails(path, record)), error);
    if (!ok) engine::LogError("Save: could not write %s", path.c_str());
    Saved(path, ok, ok ? std::string() : ReasonOf(error));
}

// The set holds the paths whose last save failed. Only a new entry shows a notice, and a success
// removes it: fail, fail, success, fail gives two notices.
void SLM_SaveFile::Saved(const std::string& path, bool ok, const std::string& why) {
    if (ok) {
        failing_.erase(path);
        return;
    }
    // Once per run of failures: a notice at every save would only hide the game.
    if (failing_.insert(path).second) SaveNotice::Show("Progress could not be saved: " + why);
}

std::string SLM_SaveFile::ReasonOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return "no space left on the disk";
        case EROFS: return "the folder is read-only";
        case EACCES:
        case EPERM: return "no permission to write in the folder";
        case ENAMETOOLONG: return "the folder's path is too long";
        case ENOENT:
        case ENOTDIR: return "the folder is gone";
        case EIO: return "the disk reported an error";
        case EMFILE:
        case ENFILE: return "too many files are open";
        case ENOMEM: return "the system is out of memory";
        default: return std::strerror(error);
    }
}

// Lifts the blocks on saving and lets the next failure be told again. The loaded records stay, so
// their tails are still added to later saves.
void SLM_SaveFile::ForgetProblems() {
    kept_.clear();
    heldBack_.clear();
    failing_.clear();
}

bool SLM_SaveFile::Load(std::string_view fileName, std::string_view className,
                        const std::function<bool(const NrbfRecord&)>& take) {
    if (engine::DataFiles::Folder().empty()) return false;
    std::string path = PathOf(fileName);
    std::string whyNot;
    engine::DataFiles::ReadResult result = engine::DataFiles::ReadResult::Missing;
    std::optional<NrbfRecord> record = ReadRecord(path, className, whyNot, result);
    // When take refuses, the record still holds a value; the last step uses that to choose between
    // its own reason and the one from ReadRecord.
    if (record && take(*record)) {
        loaded_.insert_or_assign(path, std::move(*record));
        return true;
    }
    // Drops the record of an earlier load, so that its tail does not end up in a new file at this
    // path.
    loaded_.erase(path);
    // No file is the normal state before the first save: nothing is blocked or shown, and the next
    // Write creates it.
    if (result == engine::DataFiles::ReadResult::Missing) return false;
    if (result == engine::DataFiles::ReadResult::Failed) {
        // The file may well hold the player's progress: leave it, and keep this session's
        // values from replacing it. Its failed saves are already told by this notice.
        heldBack_.insert(path);
        failing_.insert(path);
        engine::LogError("Load: %s could not be read (%s); kept as it is and not saved over until the next start",
                         path.c_str(), whyNot.c_str());
        SaveNotice::Show("Progress could not be loaded: " + FileNameOf(path) + " (" + whyNot +
                         "). It is kept as it is; this session is not saved over it.");
        return false;
    }
    SetAside(path, record ? "it does not hold every value" : whyNot);
    return false;
}

// Carries over stored elements beyond those the caller supplies. If the file held five flags and
// the new record has four, the four new ones are written, followed by the stored fifth. Class
// name, member name and element type must match and both sides must have an array; otherwise the
// member goes out as given. Stored members that the new record lacks are not carried over.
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

// Leaves the remembered outcomes alone, so reading this way neither moves a file nor affects later
// saves; the reason for a failure is dropped.
std::optional<NrbfRecord> SLM_SaveFile::Read(std::string_view fileName, std::string_view className) {
    std::string whyNot;
    engine::DataFiles::ReadResult result = engine::DataFiles::ReadResult::Missing;
    return ReadRecord(PathOf(fileName), className, whyNot, result);
}

// If the bytes arrive but the stream or class name does not fit, result stays Read and only whyNot
// tells why. Load relies on this to set such a file aside instead of holding it back as a failed
// read.
std::optional<NrbfRecord> SLM_SaveFile::ReadRecord(const std::string& path, std::string_view className,
                                                   std::string& whyNot, engine::DataFiles::ReadResult& result) {
    std::vector<std::uint8_t> bytes;
    result = engine::DataFiles::Read(path, bytes, kMaxFileBytes, whyNot);
    if (result != engine::DataFiles::ReadResult::Read) return std::nullopt;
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

// Once the file is moved, the path is free for the next save. If the move fails, the path goes
// into kept_, and Write tries the move again before each save.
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

// The pointer leads into the record and is valid only while that record lives unchanged. An absent
// member, another element type, a null member and too few elements all give nullptr; an empty
// array passes if minLength is 0.
const std::vector<std::int32_t>* SLM_SaveFile::ArrayMember(const NrbfRecord& record, std::string_view memberName,
                                                           NrbfElementType elementType, std::size_t minLength) {
    const NrbfMember* member = record.FindMember(memberName);
    if (!member || member->elementType != elementType || !member->values) return nullptr;
    if (member->values->size() < minLength) return nullptr;
    return &*member->values;
}

/*
 * Keeps one decoded record in static state, which the first Best, OfferFlight or Remove fills from
 * disk through Load. Reading passes a size-capped byte buffer to FlightRecord::Decode; saving
 * encodes the record and updates the copy in memory only after the file write succeeds. Reset
 * drops that copy, so the next use reads the disk again.
 */
#include "game/replay/FlightRecordFile.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"

using engine::DataFiles;

std::string FlightRecordFile::Path() { return DataFiles::Folder() + "/" + std::string(kFileName); }

std::optional<FlightRecord> FlightRecordFile::ReadFile(const std::string& path, std::string& whyNot) {
    std::vector<std::uint8_t> bytes;
    if (!DataFiles::ReadAll(path, bytes, kMaxFileBytes, whyNot)) return std::nullopt;
    return FlightRecord::Decode(bytes.data(), bytes.size(), whyNot);
}

void FlightRecordFile::Load() {
    // Set before the read, so a missing or unreadable file is not tried again until Reset.
    loaded_ = true;
    writable_ = true;
    best_.reset();
    const std::string path = Path();
    if (!DataFiles::Exists(path)) return;
    std::string whyNot;
    best_ = ReadFile(path, whyNot);
    if (best_) return;
    std::string moveError;
    if (auto moved = DataFiles::MoveAside(path, "unreadable", moveError)) {
        engine::LogError("FlightRecordFile: %s (%s), moved aside to %s", path.c_str(), whyNot.c_str(), moved->c_str());
    } else {
        engine::LogError("FlightRecordFile: %s (%s) cannot be moved aside (%s); no best flight is kept this session",
                         path.c_str(), whyNot.c_str(), moveError.c_str());
        writable_ = false;
    }
}

const FlightRecord* FlightRecordFile::Best() {
    if (!loaded_) Load();
    return best_ ? &*best_ : nullptr;
}

bool FlightRecordFile::OfferFlight(const FlightRecord& record) {
    // Best comes first because its Load settles writable_, which is tested below.
    const FlightRecord* kept = Best();
    // A tie keeps the older flight: with 120 kept, 120 is refused and 121 goes on to the next
    // checks.
    if (kept && record.figures.MaxHeight <= kept->figures.MaxHeight) return false;
    // A flight of many hours is more than a record holds: it is not kept rather than kept unreadable.
    if (!writable_ || record.frames.empty() || record.frames.size() > FlightRecord::kMaxFrames) return false;
    if (!DataFiles::WriteAtomic(Path(), record.Encode())) return false;
    best_ = record;
    return true;
}

void FlightRecordFile::Remove() {
    if (!loaded_) Load();
    // An unreadable file that could not be moved aside stays: it is someone's to recover.
    if (!writable_) return;
    // If the removal fails, the flight stays in memory, matching the file still on disk.
    if (DataFiles::Remove(Path())) best_.reset();
}

void FlightRecordFile::Reset() {
    loaded_ = false;
    writable_ = true;
    best_.reset();
}

/*
 * Keeps the settings as a map in memory, filled from disk once and written back whole. The first
 * Instance() call runs Load(), which passes the file's bytes through Parse(); after that the
 * getters read only the map, and Set() changes it and marks it dirty until Save() succeeds. Two
 * flags steer saving: dirty_ skips a write that has nothing new, and writable_ blocks one that
 * would replace a file which could be neither read nor moved aside.
 */
#include "engine/platform/SettingsFile.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"

namespace engine {

namespace {
// A function-local static is built on the first call, so the slot is ready even when another
// file's static initialiser asks for the settings.
std::unique_ptr<SettingsFile>& Slot() {
    static std::unique_ptr<SettingsFile> instance;
    return instance;
}

std::string PathOfSettings() { return DataFiles::Folder() + "/" + std::string(SettingsFile::kFileName); }
}  // namespace

SettingsFile& SettingsFile::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot.reset(new SettingsFile());
        slot->Load();
    }
    return *slot;
}

// Destroys the object without saving: changes not yet saved are lost, and references taken from
// earlier Instance() calls dangle.
void SettingsFile::Reset() { Slot().reset(); }

// Leaving out '=' and '#' keeps the line format unambiguous: a key can neither end early nor turn
// its own line into a comment.
bool SettingsFile::ValidKey(std::string_view key) {
    if (key.empty() || key.size() > 64) return false;
    for (char c : key) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

// All or nothing: one bad line rejects the whole text, so Load() never keeps half a file.
std::optional<std::map<std::string, std::string, std::less<>>> SettingsFile::Parse(std::string_view text) {
    std::map<std::string, std::string, std::less<>> values;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a final newline `end` is npos, and npos + 1 wraps to 0, which would hand back
        // the same text for ever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Has to come before the control character check below, which would otherwise reject every
        // file with CRLF line ends.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        std::string_view key = line.substr(0, equals);
        std::string_view value = line.substr(equals + 1);
        if (!ValidKey(key)) return std::nullopt;
        for (char c : value) {
            // Where char is signed, bytes from 0x80 up are negative; the cast keeps UTF-8 text
            // from being taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return std::nullopt;
        }
        // When a key appears twice, the later line wins.
        values.insert_or_assign(std::string(key), std::string(value));
    }
    return values;
}

void SettingsFile::Load() {
    std::string path = PathOfSettings();
    values_.clear();
    dirty_ = false;
    writable_ = true;
    // A missing file is no error: the map stays empty and the first Save() may create it.
    if (!DataFiles::Exists(path)) return;
    std::vector<std::uint8_t> bytes;
    std::string whyNot;
    std::optional<std::map<std::string, std::string, std::less<>>> parsed;
    const DataFiles::ReadResult read = DataFiles::Read(path, bytes, kMaxFileBytes, whyNot);
    if (read == DataFiles::ReadResult::Failed) {
        // The system failed, not the file: keep it as it is and do not save over it.
        LogError("SettingsFile: %s could not be read (%s); settings are not saved this session", path.c_str(),
                 whyNot.c_str());
        writable_ = false;
        return;
    }
    if (read == DataFiles::ReadResult::Read) {
        parsed = Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!parsed) whyNot = "not a settings file";
    }
    if (parsed) {
        values_ = std::move(*parsed);
        return;
    }
    std::string moveError;
    // After a successful move writable_ stays true, so the next Save() starts a new file under the
    // old name.
    if (auto moved = DataFiles::MoveAside(path, "unreadable", moveError)) {
        LogError("SettingsFile: %s (%s), moved aside to %s", path.c_str(), whyNot.c_str(), moved->c_str());
    } else {
        LogError("SettingsFile: %s (%s) cannot be moved aside (%s); settings are not saved this session", path.c_str(),
                 whyNot.c_str(), moveError.c_str());
        writable_ = false;
    }
}

std::optional<std::string> SettingsFile::Get(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

// Matching is exact and case-sensitive: "True" or "yes" gives the fallback.
bool SettingsFile::GetBool(std::string_view key, bool fallback) const {
    auto value = Get(key);
    if (!value) return fallback;
    if (*value == "1" || *value == "true") return true;
    if (*value == "0" || *value == "false") return false;
    return fallback;
}

int SettingsFile::GetInt(std::string_view key, int fallback) const {
    auto value = Get(key);
    if (!value || value->empty()) return fallback;
    int number = 0;
    const char* first = value->data();
    const char* last = first + value->size();
    auto [ptr, ec] = std::from_chars(first, last, number);
    // The whole value must be one number in int range: "12px" stops at 'p' and gives the fallback,
    // as "99999999999" does by overflowing.
    if (ec != std::errc{} || ptr != last) return fallback;
    return number;
}

void SettingsFile::Set(std::string_view key, std::string_view value) {
    if (!ValidKey(key)) {
        LogError("SettingsFile: refused key '%.*s'", static_cast<int>(key.size()), key.data());
        return;
    }
    std::string clean;
    for (char c : value) {
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') clean.push_back(c);
    }
    auto found = values_.find(key);
    // Compared after cleaning, so storing an equal value again does not cause a write.
    if (found != values_.end() && found->second == clean) return;
    values_.insert_or_assign(std::string(key), std::move(clean));
    dirty_ = true;
}

bool SettingsFile::Save() {
    // Tested before writable_, so unchanged settings count as saved even when the file is blocked.
    if (!dirty_) return true;
    if (!writable_) return false;
    std::string text = "# Skyward settings\n";
    // Only the map is written, in key order; comments and blank lines of the loaded file are not
    // carried over.
    for (const auto& [key, value] : values_) text += key + "=" + value + "\n";
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // On failure dirty_ stays set, so a later Save() tries again.
    if (!DataFiles::WriteAtomic(PathOfSettings(), bytes)) return false;
    dirty_ = false;
    return true;
}

}  // namespace engine

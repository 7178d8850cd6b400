#pragma once
// Our own small settings file beside the saves, "settings.cfg": the window's place and size, the
// ghost switch and whatever else the game keeps that the four save files do not hold (their
// layout is fixed; other readers rely on it). One "key=value" per line; lines starting with '#'
// are comments. Keys this version does not know are kept and written back, so an older game does
// not wipe a newer one's settings.
//
// Written like every save: the whole file replaced at once (DataFiles::WriteAtomic). A file that
// exists but does not read as settings is moved aside once to "settings.cfg.unreadable-N" and
// never written over; if it cannot be moved aside, nothing is saved to it this session.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SettingsFile {
public:
    static constexpr std::string_view kFileName = "settings.cfg";
    static constexpr std::size_t kMaxFileBytes = 16 * 1024;

    // The one settings file of the data folder, loaded on first use.
    static SettingsFile& Instance();
    // Forgets what was loaded, so the next Instance() reads the folder again (tests, restarts).
    static void Reset();

    std::optional<std::string> Get(std::string_view key) const;
    // Numbers and switches as they are stored; the fallback when the key is missing or its value
    // does not read as one.
    bool GetBool(std::string_view key, bool fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    // A key holds letters, digits, '.', '_' and '-' only (anything else is refused and logged);
    // control characters in a value are dropped, so a value always stays on its line.
    void Set(std::string_view key, std::string_view value);
    void SetBool(std::string_view key, bool value) { Set(key, value ? "1" : "0"); }
    void SetInt(std::string_view key, int value) { Set(key, std::to_string(value)); }
    // Writes the file if anything changed since the last load or save. False when the write
    // failed or the file may not be written over (see above).
    bool Save();

    // The parsed text, or nothing when it is not a settings file (exposed for tests and fuzzing).
    static std::optional<std::map<std::string, std::string, std::less<>>> Parse(std::string_view text);
    static bool ValidKey(std::string_view key);

private:
    SettingsFile() = default;
    void Load();

    std::map<std::string, std::string, std::less<>> values_;
    bool dirty_ = false;
    bool writable_ = true;
};

}  // namespace engine

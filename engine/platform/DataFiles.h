#pragma once
// The persistent data folder and the few small files the game keeps in it. A write replaces a
// file atomically: a crash or power loss at any moment leaves the old or the new complete file.
// Paths are the folder followed directly by the file name ("/player.sav").
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class DataFiles {
public:
    // Points the data folder elsewhere (the driver and tests do); an empty string restores the
    // default. Trailing slashes are dropped and the folder is created if missing.
    static void SetFolder(std::string folder);
    // The data folder without a trailing slash, created if missing. By default the per-user
    // preference folder of the game.
    static std::string Folder();

    static bool Exists(const std::string& path);
    // The whole file into `out`. False, with `out` untouched, when the file is missing,
    // unreadable, not a regular file, or larger than maxBytes.
    static bool ReadAll(const std::string& path, std::vector<std::uint8_t>& out, std::size_t maxBytes);
    // Writes `bytes` to a fresh temporary file beside `path`, flushes it to the disk and renames
    // it over `path`, then flushes the folder. On failure the temporary file is removed, `path`
    // keeps its old content and the answer is false. Temporary files left by a process that
    // died during a write are removed by the next successful write of the same file.
    static bool WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes);
    // Called after every successful WriteAtomic (the browser build mirrors the folder to the
    // page's storage from here); null for none.
    static void SetAfterWriteHook(void (*hook)()) { afterWrite_ = hook; }

private:
    static std::string DefaultFolder();
    static void CreateFolder(const std::string& folder);

    static inline std::string folder_;
    static inline void (*afterWrite_)() = nullptr;
};

}  // namespace engine

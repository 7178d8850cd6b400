#pragma once
// The persistent data folder and the few small files the game keeps in it. A write replaces a
// file atomically: a crash or power loss at any moment leaves the old or the new complete file.
// Paths are the folder followed directly by the file name ("/player.sav").
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

    // Makes the data folder this process's own before anything in it is read: takes the
    // instance lock (InstanceLock) and removes the temporary files that a save interrupted by
    // a crash left behind. False, with `error` saying why, only when another running instance
    // holds the folder; the caller must then leave every file alone. A folder that cannot be
    // locked for any other reason (read-only, say) is used unlocked and logged.
    static bool ClaimFolder(std::string& error);

    // Whether anything at all is at the path: a file, a folder, a pipe, even a link to nothing.
    static bool Exists(const std::string& path);
    // The whole file into `out`. False, with `out` untouched and `whyNot` saying why, when the
    // file is missing, unreadable, not a regular file (a pipe or a device is never waited on),
    // or larger than maxBytes.
    static bool ReadAll(const std::string& path, std::vector<std::uint8_t>& out, std::size_t maxBytes,
                        std::string& whyNot);
    // The same, logging why a file that exists could not be read.
    static bool ReadAll(const std::string& path, std::vector<std::uint8_t>& out, std::size_t maxBytes);
    // Writes `bytes` to a fresh temporary file beside `path`, flushes it to the disk and renames
    // it over `path`, then flushes the folder. On failure the temporary file is removed, `path`
    // keeps its old content and the answer is false. Temporary files left by a process that
    // died during a write are removed by the next successful write of the same file.
    static bool WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes);
    // Renames whatever is at `path` to "<path>.<label>-N" with the lowest N from 1 that no
    // earlier copy holds, never replacing anything. The new name, or nothing (with `whyNot`)
    // when the rename is refused.
    static std::optional<std::string> MoveAside(const std::string& path, std::string_view label, std::string& whyNot);
    // Removes the file at `path` (a missing one is fine); false when it is still there.
    static bool Remove(const std::string& path);

    // The moments inside WriteAtomic at which the test hook runs: the temporary file created;
    // part of the bytes written (once after every chunk but the last); all of them written;
    // flushed; closed; renamed over the file (the folder not yet flushed).
    enum class WriteStage { Created, PartWritten, Written, Flushed, Closed, Renamed };
    // Tests stop a saving process at a chosen stage through this; nullptr (the default) for none.
    static void SetWriteStageHook(void (*hook)(WriteStage stage));
    // Called after every successful WriteAtomic (the browser build mirrors the folder to the
    // page's storage from here); null for none.
    static void SetAfterWriteHook(void (*hook)()) { afterWrite_ = hook; }

private:
    static std::string DefaultFolder();
    static void CreateFolder(const std::string& folder);
    static void ReachStage(WriteStage stage) {
        if (writeStageHook_) writeStageHook_(stage);
    }

    static inline std::string folder_;
    static inline void (*writeStageHook_)(WriteStage) = nullptr;
    static inline void (*afterWrite_)() = nullptr;
};

}  // namespace engine

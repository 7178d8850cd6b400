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

    // What ClaimFolder found.
    enum class Claim {
        Ours,           // the folder is locked by this process and ready
        HeldElsewhere,  // another running instance holds it
        Unusable,       // there is no folder, or it cannot be locked: nothing may be saved there
    };
    // Makes the data folder this process's own before anything in it is read: takes the
    // instance lock (InstanceLock) and removes the temporary files that a save interrupted by
    // a crash left behind. Anything but Ours comes with `error` saying why, and the caller must
    // then leave every file alone and not start on that folder: two games on one folder
    // overwrite each other's progress.
    static Claim ClaimFolder(std::string& error);
    // False when no data folder can be chosen at all (no usable home folder); `where` then says
    // where the game would keep its files.
    static bool HasFolder(std::string& where);

    // Whether anything at all is at the path: a file, a folder, a pipe, even a link to nothing.
    static bool Exists(const std::string& path);
    // How a read ended. Only Unusable says anything about the file's content; Failed is the
    // system failing to read it (an I/O error, no descriptors or memory left, no permission),
    // which says nothing about what the file holds.
    enum class ReadResult {
        Read,
        Missing,   // nothing at the path
        Unusable,  // not a regular file, a link to nothing, or larger than the limit
        Failed,    // the system could not read it, even after a few tries
    };
    // The whole file into `out`, with `out` untouched and `whyNot` saying why unless Read. An
    // interrupted call is repeated at once and any other failure a few times before Failed.
    // Opening never waits (a pipe or a device is never waited on).
    static ReadResult Read(const std::string& path, std::vector<std::uint8_t>& out, std::size_t maxBytes,
                           std::string& whyNot);
    // Read that answers only whether the file was read.
    static bool ReadAll(const std::string& path, std::vector<std::uint8_t>& out, std::size_t maxBytes,
                        std::string& whyNot);
    // The same, logging why a file that exists could not be read.
    static bool ReadAll(const std::string& path, std::vector<std::uint8_t>& out, std::size_t maxBytes);
    // Writes `bytes` to a fresh temporary file beside `path`, flushes it to the disk and renames
    // it over `path`, then flushes the folder. On failure the temporary file is removed, `path`
    // keeps its old content and the answer is false. Temporary files left by a process that
    // died during a write are removed by the next successful write of the same file.
    static bool WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes);
    // The same, with the error number of the step that failed in `error`.
    static bool WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes, int& error);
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
    // The system calls that tests can make fail, and where: opening or reading a file to read
    // it; creating, writing, flushing or renaming the temporary file of a write.
    enum class Call { Open, Read, Create, Write, Flush, Rename };
    // Tests make a call fail through this: the hook answers the error number the call fails
    // with, or 0 to let it run. nullptr (the default) for none.
    static void SetFaultHook(int (*hook)(Call call, const std::string& path)) { faultHook_ = hook; }
    // Called after every successful WriteAtomic (the browser build mirrors the folder to the
    // page's storage from here); null for none.
    static void SetAfterWriteHook(void (*hook)()) { afterWrite_ = hook; }

private:
    static std::string DefaultFolder();
    static void CreateFolder(const std::string& folder);
    // The error number a test wants this call to fail with, or 0.
    static int InjectedFault(Call call, const std::string& path) { return faultHook_ ? faultHook_(call, path) : 0; }
    static ReadResult ReadOnce(const std::string& path, std::vector<std::uint8_t>& out, std::size_t maxBytes,
                               std::string& whyNot);
    static void ReachStage(WriteStage stage) {
        if (writeStageHook_) writeStageHook_(stage);
    }

    static inline std::string folder_;
    static inline void (*writeStageHook_)(WriteStage) = nullptr;
    static inline void (*afterWrite_)() = nullptr;
    static inline int (*faultHook_)(Call, const std::string&) = nullptr;
};

}  // namespace engine

#include "engine/platform/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/DefaultDataFolder.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/TemporaryFileName.h"

namespace engine {

namespace {

// Closes a descriptor when it goes out of scope unless it was closed explicitly.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closing can report a failed write-back, so its result matters for saves.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Writes in chunks so that a test can stop the process with only part of the bytes written.
// `injected` is an error number the first write fails with (tests), or 0.
bool WriteWhole(int fd, const std::vector<std::uint8_t>& bytes, void (*hook)(DataFiles::WriteStage), int injected) {
    constexpr std::size_t kChunk = 4096;
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t size = std::min(kChunk, bytes.size() - done);
        ssize_t written = -1;
        if (injected != 0)
            errno = std::exchange(injected, 0);
        else
            written = ::write(fd, bytes.data() + done, size);
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = ENOSPC;  // nothing taken: the disk is full
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
        if (hook && done < bytes.size()) hook(DataFiles::WriteStage::PartWritten);
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.Valid() && ::fsync(dir.Get()) == 0;
}

}  // namespace

void DataFiles::SetFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    folder_ = std::move(folder);
    if (!folder_.empty()) CreateFolder(folder_);
}

std::string DataFiles::Folder() {
    if (folder_.empty()) folder_ = DefaultFolder();
    CreateFolder(folder_);
    return folder_;
}

std::string DataFiles::DefaultFolder() {
    // Empty when there is no home to keep the files in: never the working folder, where they
    // would be lost and the clean-up of temporaries would reach the user's own files.
    return DefaultDataFolder::Choose(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

bool DataFiles::HasFolder(std::string& where) {
    if (!Folder().empty()) return true;
    where = DefaultDataFolder::Describe();
    return false;
}

void DataFiles::CreateFolder(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) LogError("DataFiles: cannot create %s: %s", folder.c_str(), error.message().c_str());
}

DataFiles::Claim DataFiles::ClaimFolder(std::string& error) {
    std::string where;
    if (!HasFolder(where)) {
        error = "there is no home folder to keep the saved progress in (it would be kept in " + where + ")";
        return Claim::Unusable;
    }
    std::string folder = Folder();
    std::string detail;
    switch (InstanceLock::Take(folder, detail)) {
        case InstanceLock::Result::HeldElsewhere: error = detail; return Claim::HeldElsewhere;
        case InstanceLock::Result::Unavailable:
            // Unlocked, a second game on the folder would save over this one's progress.
            error = detail;
            return Claim::Unusable;
        case InstanceLock::Result::Taken: break;
    }
    // With the folder ours, every temporary file of a writer that is gone is an interrupted save.
    TemporaryFileName::RemoveAbandonedIn(folder);
    return Claim::Ours;
}

bool DataFiles::Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

DataFiles::ReadResult DataFiles::Read(const std::string& path, std::vector<std::uint8_t>& out, std::size_t maxBytes,
                                      std::string& whyNot) {
    // A failure of the system is no verdict on the file: a descriptor, memory or the disk may be
    // back a moment later, and a good save must not be taken for a damaged one.
    constexpr int kTries = 3;
    ReadResult result = ReadResult::Failed;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10 * attempt));
        result = ReadOnce(path, out, maxBytes, whyNot);
        if (result != ReadResult::Failed) break;
    }
    return result;
}

DataFiles::ReadResult DataFiles::ReadOnce(const std::string& path, std::vector<std::uint8_t>& out, std::size_t maxBytes,
                                          std::string& whyNot) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        whyNot = std::strerror(errno);
        // A name the system cannot even hold names no file.
        const bool none = errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG;
        return none ? ReadResult::Missing : ReadResult::Failed;
    }
    // Opening never waits: a named pipe or a device planted at the path would otherwise hold the
    // game before its first frame. Whether it is a regular file is asked of the opened
    // descriptor, so nothing can be swapped in between the check and the read.
    int fd = -1;
    do {
        if (int injected = InjectedFault(Call::Open, path)) {
            errno = injected;
            fd = -1;
        } else {
            fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        }
    } while (fd < 0 && errno == EINTR);
    FileDescriptor file(fd);
    if (!file.Valid()) {
        whyNot = std::strerror(errno);
        // A link to nothing, a loop of links or a socket: nothing that could hold a save.
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == ENXIO) {
            if (S_ISLNK(link.st_mode) && errno == ENOENT) whyNot = "a link to nothing";
            return ReadResult::Unusable;
        }
        return ReadResult::Failed;
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        whyNot = std::strerror(errno);
        return ReadResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        whyNot = S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file";
        return ReadResult::Unusable;
    }
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        whyNot = "larger than " + std::to_string(maxBytes) + " bytes";
        return ReadResult::Unusable;
    }
    // Read in chunks and stop once past the limit: the size seen by fstat may change meanwhile.
    std::vector<std::uint8_t> data;
    std::uint8_t chunk[4096];
    for (;;) {
        ssize_t got = -1;
        if (int injected = InjectedFault(Call::Read, path))
            errno = injected;
        else
            got = ::read(file.Get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            whyNot = std::strerror(errno);
            return ReadResult::Failed;
        }
        if (got == 0) break;
        if (static_cast<std::size_t>(got) > maxBytes - data.size()) {
            whyNot = "larger than " + std::to_string(maxBytes) + " bytes";
            return ReadResult::Unusable;
        }
        data.insert(data.end(), chunk, chunk + got);
    }
    out = std::move(data);
    return ReadResult::Read;
}

bool DataFiles::ReadAll(const std::string& path, std::vector<std::uint8_t>& out, std::size_t maxBytes,
                        std::string& whyNot) {
    return Read(path, out, maxBytes, whyNot) == ReadResult::Read;
}

bool DataFiles::ReadAll(const std::string& path, std::vector<std::uint8_t>& out, std::size_t maxBytes) {
    std::string whyNot;
    if (ReadAll(path, out, maxBytes, whyNot)) return true;
    if (Exists(path)) LogError("DataFiles: cannot read %s: %s", path.c_str(), whyNot.c_str());
    return false;
}

bool DataFiles::WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    int error = 0;
    return WriteAtomic(path, bytes, error);
}

bool DataFiles::WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes, int& error) {
    std::string folder = TemporaryFileName::FolderOf(path);
    std::string temp;
    int fd = -1;
    // The name is unique to this process and write; retry on the unlikely clash with a leftover.
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = TemporaryFileName::Next(path);
        if (int injected = InjectedFault(Call::Create, path)) {
            errno = injected;
            break;
        }
        // O_EXCL never opens what is already there, a planted link included.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) break;
    }
    if (fd < 0) {
        error = errno;
        LogError("DataFiles: cannot create a temporary file for %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    FileDescriptor file(fd);
    const char* failedStep = nullptr;
    ReachStage(WriteStage::Created);
    if (!WriteWhole(file.Get(), bytes, writeStageHook_, InjectedFault(Call::Write, path))) failedStep = "write";
    if (!failedStep) {
        ReachStage(WriteStage::Written);
        if (int injected = InjectedFault(Call::Flush, path)) {
            errno = injected;
            failedStep = "flush";
        } else if (::fsync(file.Get()) != 0) {
            failedStep = "flush";
        }
    }
    if (!failedStep) {
        ReachStage(WriteStage::Flushed);
        if (!file.Close()) failedStep = "close";
    }
    if (!failedStep) {
        ReachStage(WriteStage::Closed);
        if (int injected = InjectedFault(Call::Rename, path)) {
            errno = injected;
            failedStep = "rename";
        } else if (::rename(temp.c_str(), path.c_str()) != 0) {
            failedStep = "rename";
        }
    }
    if (failedStep != nullptr) {
        // A short write without an error number is a full disk.
        error = errno != 0 ? errno : ENOSPC;
        LogError("DataFiles: cannot save %s (%s: %s)", path.c_str(), failedStep, std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    ReachStage(WriteStage::Renamed);
    // The new file is in place; flushing the folder makes the rename itself survive a power
    // loss. If that fails the file is still whole, old or new, so the save stands.
    if (!SyncFolder(folder)) LogError("DataFiles: cannot flush %s: %s", folder.c_str(), std::strerror(errno));
    TemporaryFileName::RemoveAbandoned(path);
    if (afterWrite_) afterWrite_();
    return true;
}

bool DataFiles::Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        LogError("DataFiles: cannot remove %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    if (afterWrite_) afterWrite_();
    return true;
}

std::optional<std::string> DataFiles::MoveAside(const std::string& path, std::string_view label, std::string& whyNot) {
    // Copies already set aside are never replaced: the rename itself refuses an existing name
    // where the system can, and the name is checked first where it cannot.
    constexpr int kMaxCopies = 1000;
    for (int number = 1; number <= kMaxCopies; ++number) {
        std::string aside = path + "." + std::string(label) + "-" + std::to_string(number);
        int moved = -1;
#ifdef RENAME_NOREPLACE
        moved = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
        if (moved != 0 && errno == EEXIST) continue;
        if (moved != 0 && errno != EINVAL && errno != ENOSYS) {
            whyNot = std::strerror(errno);
            return std::nullopt;
        }
#endif
        if (moved != 0) {
            if (Exists(aside)) continue;
            if (::rename(path.c_str(), aside.c_str()) != 0) {
                whyNot = std::strerror(errno);
                return std::nullopt;
            }
        }
        std::string folder = TemporaryFileName::FolderOf(path);
        if (!SyncFolder(folder)) LogError("DataFiles: cannot flush %s: %s", folder.c_str(), std::strerror(errno));
        return aside;
    }
    whyNot = "every name up to " + std::string(label) + "-" + std::to_string(kMaxCopies) + " is taken";
    return std::nullopt;
}

void DataFiles::SetWriteStageHook(void (*hook)(WriteStage stage)) { writeStageHook_ = hook; }

}  // namespace engine

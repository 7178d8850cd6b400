#include "engine/platform/DataFiles.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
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

bool WriteWhole(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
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
    char* prefPath = SDL_GetPrefPath("Skyward", "Skyward");
    if (prefPath == nullptr) {
        LogError("DataFiles: no preference folder (%s), using the working folder", SDL_GetError());
        return ".";
    }
    std::string folder(prefPath);
    SDL_free(prefPath);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

void DataFiles::CreateFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) LogError("DataFiles: cannot create %s: %s", folder.c_str(), error.message().c_str());
}

bool DataFiles::Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool DataFiles::ReadAll(const std::string& path, std::vector<std::uint8_t>& out, std::size_t maxBytes) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) {
        if (errno != ENOENT) LogError("DataFiles: cannot open %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        LogError("DataFiles: %s is not a readable file", path.c_str());
        return false;
    }
    // Read in chunks and stop once past the limit: the size seen by fstat may change meanwhile.
    std::vector<std::uint8_t> data;
    std::uint8_t chunk[4096];
    for (;;) {
        ssize_t got = ::read(file.Get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            LogError("DataFiles: cannot read %s: %s", path.c_str(), std::strerror(errno));
            return false;
        }
        if (got == 0) break;
        if (static_cast<std::size_t>(got) > maxBytes - data.size()) {
            LogError("DataFiles: %s is larger than %zu bytes, not read", path.c_str(), maxBytes);
            return false;
        }
        data.insert(data.end(), chunk, chunk + got);
    }
    out = std::move(data);
    return true;
}

bool DataFiles::WriteAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::string folder = TemporaryFileName::FolderOf(path);
    std::string temp;
    int fd = -1;
    // The name is unique to this process and write; retry on the unlikely clash with a leftover.
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = TemporaryFileName::Next(path);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) break;
    }
    if (fd < 0) {
        LogError("DataFiles: cannot create a temporary file for %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    FileDescriptor file(fd);
    const char* failedStep = nullptr;
    if (!WriteWhole(file.Get(), bytes)) {
        failedStep = "write";
    } else if (::fsync(file.Get()) != 0) {
        failedStep = "flush";
    } else if (!file.Close()) {
        failedStep = "close";
    } else if (::rename(temp.c_str(), path.c_str()) != 0) {
        failedStep = "rename";
    }
    if (failedStep != nullptr) {
        LogError("DataFiles: cannot save %s (%s: %s)", path.c_str(), failedStep, std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The new file is in place; flushing the folder makes the rename itself survive a power
    // loss. If that fails the file is still whole, old or new, so the save stands.
    if (!SyncFolder(folder)) LogError("DataFiles: cannot flush %s: %s", folder.c_str(), std::strerror(errno));
    TemporaryFileName::RemoveAbandoned(path);
    if (afterWrite_) afterWrite_();
    return true;
}

}  // namespace engine

#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// The lock file is opened only when it is a plain file of its own: a link is never followed
// (it could lead to any file, or to nothing), and whatever else is at the name (a link, a
// pipe, a folder) is ours to replace, since nothing but the lock is ever kept there.
int OpenLockFile(const std::string& path, std::string& detail) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Opening an existing lock file changes nothing in it, so a second instance touches no
        // file. One that is not writable can still be locked through a read-only descriptor.
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
        if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | kFlags);
        if (fd >= 0) {
            struct stat info {};
            if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
            ::close(fd);
        } else if (errno == EINTR) {
            continue;
        } else if (errno != ELOOP && errno != EISDIR && errno != ENXIO && errno != EEXIST) {
            detail = "cannot open " + path + ": " + std::strerror(errno);
            return -1;
        }
        // Not a plain file: put a fresh one in its place. A plain file there by now is another
        // instance's, made a moment ago: it is opened (and found locked), never removed.
        struct stat there {};
        if (::lstat(path.c_str(), &there) == 0 && !S_ISREG(there.st_mode)) {
            int removed = S_ISDIR(there.st_mode) ? ::rmdir(path.c_str()) : ::unlink(path.c_str());
            if (removed != 0 && errno != ENOENT) {
                detail = "cannot replace " + path + ", which is not a plain file: " + std::strerror(errno);
                return -1;
            }
        }
    }
    detail = "cannot make " + path + " a plain file";
    return -1;
}

}  // namespace

InstanceLock::Result InstanceLock::Take(const std::string& folder, std::string& detail) {
    if (fd_ >= 0 && folder == folder_) return Result::Taken;
    Release();
    std::string path = folder + "/" + kFileName;
    int fd = OpenLockFile(path, detail);
    if (fd < 0) return Result::Unavailable;
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            detail = "another running instance holds " + path;
            return Result::HeldElsewhere;
        }
        detail = "cannot lock " + path + ": " + std::strerror(error);
        return Result::Unavailable;
    }
    fd_ = fd;
    folder_ = folder;
    return Result::Taken;
}

void InstanceLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    folder_.clear();
}

}  // namespace engine

#include "engine/platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

InstanceLock::Result InstanceLock::Take(const std::string& folder, std::string& detail) {
    if (fd_ >= 0 && folder == folder_) return Result::Taken;
    Release();
    std::string path = folder + "/" + kFileName;
    // Opening an existing lock file changes nothing in it, so a second instance touches no file.
    // A lock file that is not writable can still be locked through a read-only descriptor; a
    // link planted at its name is not followed.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        detail = "cannot open " + path + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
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

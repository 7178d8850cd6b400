#pragma once
// One running game per data folder. Two instances on one folder would each save their own view
// of the player's progress and the last writer would win, so the first instance holds an
// exclusive advisory lock (flock) on a lock file in the folder for as long as it runs. The
// kernel drops the lock when the process ends, however it ends, so a crash leaves none behind.
#include <string>

namespace engine {

class InstanceLock {
public:
    // The lock file inside the data folder. It stays empty; nothing but the lock is kept in it.
    static constexpr const char* kFileName = "instance.lock";

    enum class Result {
        Taken,          // this process now holds the folder
        HeldElsewhere,  // another running process holds it: leave the folder alone
        Unavailable,    // no lock can be had here: the folder must not be used
    };
    // The lock file is never a link: a link, a pipe or a folder at its name is replaced by a
    // plain file first.
    // Takes the lock of `folder`, giving up any lock held on another folder first. `detail`
    // says what went wrong for the last two results. Taking the lock of the folder already held
    // answers Taken.
    static Result Take(const std::string& folder, std::string& detail);
    // Gives the lock up (tests; a process that ends gives it up by itself).
    static void Release();

private:
    static inline int fd_ = -1;
    static inline std::string folder_;
};

}  // namespace engine

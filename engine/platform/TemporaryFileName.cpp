#include "engine/platform/TemporaryFileName.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string_view>

namespace engine {

namespace {

constexpr std::string_view kMarker = ".tmp-";

std::atomic<unsigned> nextCount{0};

std::string FileNameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process id in "<file>.tmp-<pid>-<count>", or 0 when the name is not of that form.
pid_t WriterOf(std::string_view name, std::string_view fileName) {
    if (name.size() <= fileName.size() + kMarker.size()) return 0;
    if (name.substr(0, fileName.size()) != fileName) return 0;
    name.remove_prefix(fileName.size());
    if (name.substr(0, kMarker.size()) != kMarker) return 0;
    name.remove_prefix(kMarker.size());
    pid_t pid = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || pid <= 0 || end == name.data() + name.size() || *end != '-') return 0;
    return pid;
}

}  // namespace

std::string TemporaryFileName::FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string TemporaryFileName::Next(const std::string& path) {
    return path + std::string(kMarker) + std::to_string(::getpid()) + "-" + std::to_string(nextCount++);
}

void TemporaryFileName::RemoveAbandoned(const std::string& path) {
    std::string fileName = FileNameOf(path);
    std::error_code error;
    std::filesystem::directory_iterator entry(FolderOf(path), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        pid_t writer = WriterOf(entry->path().filename().native(), fileName);
        if (writer == 0 || writer == ::getpid()) continue;
        // Only a writer that is gone for certain; a live one may be about to rename its file.
        if (::kill(writer, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        std::filesystem::remove(entry->path(), ignored);
    }
}

}  // namespace engine

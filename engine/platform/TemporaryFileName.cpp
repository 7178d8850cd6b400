/*
 * Builds temporary names that carry the writer's process id, and later uses that id to decide
 * which leftovers may be deleted. Both removal calls share one folder scan, which parses each
 * name, asks the system whether the writer still exists and deletes only when it does not. File
 * errors during the scan are swallowed, so cleaning up never fails its caller.
 */
#include "engine/platform/TemporaryFileName.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string_view>

namespace engine {

namespace {

constexpr std::string_view kMarker = ".tmp-";

// Atomic, so threads asking at the same time get different numbers.
std::atomic<unsigned> nextCount{0};

std::string FileNameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process id in "<file>.tmp-<pid>-<count>" with a non-empty file part, or 0 when `name`
// is not of that form. With `fileName` given the file part must be exactly that.
pid_t WriterOf(std::string_view name, std::string_view fileName) {
    // Searched from the end, since the file part may hold the marker itself: "a.tmp-1-2.tmp-30-4"
    // belongs to process 30 and file "a.tmp-1-2".
    std::size_t marker = name.rfind(kMarker);
    if (marker == std::string_view::npos || marker == 0) return 0;
    if (!fileName.empty() && name.substr(0, marker) != fileName) return 0;
    std::string_view rest = name.substr(marker + kMarker.size());
    std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !AllDigits(rest.substr(0, dash)) || !AllDigits(rest.substr(dash + 1)))
        return 0;
    pid_t pid = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
    // An id too large for pid_t counts as no match. Zero must not get through either: kill() takes
    // it to mean the caller's whole process group.
    if (error != std::errc() || pid <= 0) return 0;
    return pid;
}

// Signal 0 delivers nothing and only checks that the process exists. A refusal with EPERM means it
// does, under another user, so only ESRCH counts as gone.
bool WriterIsGone(pid_t writer) {
    // Only a writer that is gone for certain; a live one may be about to rename its file.
    return writer != ::getpid() && ::kill(writer, 0) != 0 && errno == ESRCH;
}

void RemoveAbandonedMatching(const std::string& folder, std::string_view fileName) {
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        pid_t writer = WriterOf(entry->path().filename().native(), fileName);
        if (writer == 0 || !WriterIsGone(writer)) continue;
        std::error_code ignored;
        // The link test is needed because is_regular_file follows links and would accept a link to
        // a file.
        if (!entry->is_symlink(ignored) && entry->is_regular_file(ignored))
            std::filesystem::remove(entry->path(), ignored);
    }
}

}  // namespace

std::string TemporaryFileName::FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // For "/name" the text before the slash is empty, so the root is given by name.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string TemporaryFileName::Next(const std::string& path) {
    return path + std::string(kMarker) + std::to_string(::getpid()) + "-" + std::to_string(nextCount++);
}

void TemporaryFileName::RemoveAbandoned(const std::string& path) {
    std::string fileName = FileNameOf(path);
    // A path ending in '/' has no file name, and an empty name would match the leftovers of every
    // file in the folder.
    if (!fileName.empty()) RemoveAbandonedMatching(FolderOf(path), fileName);
}

void TemporaryFileName::RemoveAbandonedIn(const std::string& folder) { RemoveAbandonedMatching(folder, {}); }

}  // namespace engine

#pragma once
// Names of the temporary files a save writes before renaming them over the real file:
// "<file>.tmp-<process id>-<count>", so two writers never share one, and a file left behind
// by a process that died can be told apart from one still being written.
#include <string>

namespace engine {

class TemporaryFileName {
public:
    // The folder part of a path ("." when there is none).
    static std::string FolderOf(const std::string& path);
    // A name beside `path` that this process has not used before.
    static std::string Next(const std::string& path);
    // Removes the temporary files of `path` whose writing process no longer runs.
    static void RemoveAbandoned(const std::string& path);
    // Removes every temporary file in `folder` whose writing process no longer runs, whatever
    // file it was for. Only regular files named exactly in the pattern above are touched.
    static void RemoveAbandonedIn(const std::string& folder);
};

}  // namespace engine

#pragma once
// Rendered sounds kept in the per-user cache folder, so that a later start reads them instead of
// synthesising them again. A file is found by the clip's name and its key: a hash of the recipe's
// text, the sample rate and the synthesiser's own source code. A changed recipe or synthesiser
// therefore never finds an old file, and a file that does not hold exactly what its header
// promises (a damaged or cut-off file) is rendered anew rather than played.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SampleCache {
public:
    static std::uint64_t Key(std::string_view recipeText, int sampleRate);

    // The per-user cache folder for sounds: $XDG_CACHE_HOME/skyward/sounds, or
    // ~/.cache/skyward/sounds; empty when neither is known.
    static std::string DefaultFolder();
    // Where files are kept; empty (the default) keeps none. The real game sets DefaultFolder();
    // set it before any sound is prepared, not while the audio worker runs.
    static void SetFolder(std::string folder) { folder_ = std::move(folder); }
    static const std::string& Folder() { return folder_; }

    // The samples stored for this clip and key, if a whole, matching file holds them.
    static bool Load(const std::string& name, std::uint64_t key, int sampleRate, int sampleCount,
                     std::vector<std::int16_t>& out);
    // Writes the file whole (a temporary renamed into place) and removes the clip's older files.
    static bool Store(const std::string& name, std::uint64_t key, int sampleRate,
                      const std::vector<std::int16_t>& samples);
    // The file a clip with this key is kept in (under Folder()).
    static std::string FileName(const std::string& name, std::uint64_t key);

private:
    static inline std::string folder_;
};

}  // namespace engine

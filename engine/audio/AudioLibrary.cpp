#include "engine/audio/AudioLibrary.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"

namespace engine {
namespace {

constexpr const char* kExtension = ".snd";

struct Entry {
    std::string path;
    std::unique_ptr<AudioClip> clip;  // null until rendered
};

std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries = [] {
        std::map<std::string, Entry, std::less<>> found;
        std::error_code ec;
        for (const auto& file : std::filesystem::directory_iterator(AudioLibrary::Directory(), ec)) {
            if (!file.is_regular_file() || file.path().extension() != kExtension) continue;
            found[file.path().stem().string()].path = file.path().string();
        }
        if (found.empty()) LogError("audio: no sound recipes in %s", AudioLibrary::Directory().c_str());
        return found;
    }();
    return entries;
}

AudioClip* Render(const std::string& name, Entry& entry) {
    if (entry.clip) return entry.clip.get();
    std::ifstream in(entry.path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    synth::Recipe recipe = synth::ParseRecipe(text.str(), &errors);
    for (const std::string& e : errors) LogError("audio: %s %s", entry.path.c_str(), e.c_str());
    entry.clip = std::make_unique<AudioClip>();
    entry.clip->name = name;
    entry.clip->sampleRate = recipe.rate > 0 ? recipe.rate : synth::kSampleRate;
    entry.clip->samples = synth::Render(recipe, entry.clip->sampleRate);
    return entry.clip.get();
}

}  // namespace

std::string AudioLibrary::Directory() { return AssetFolder() + "/sounds"; }

AudioClip* AudioLibrary::Get(std::string_view name) {
    auto& entries = Entries();
    auto it = entries.find(name);
    if (it == entries.end()) {
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(std::string(name)).second)
            LogError("audio: no sound named '%.*s'", static_cast<int>(name.size()), name.data());
        return nullptr;
    }
    return Render(it->first, it->second);
}

double AudioLibrary::LoadAll() {
    Uint64 begin = SDL_GetPerformanceCounter();
    for (auto& [name, entry] : Entries()) Render(name, entry);
    return static_cast<double>(SDL_GetPerformanceCounter() - begin) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

std::vector<std::string> AudioLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) names.push_back(name);
    return names;
}

}  // namespace engine

#include "engine/audio/AudioLibrary.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/audio/SampleCache.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/platform/AssetFolder.h"

namespace engine {
namespace {

constexpr const char* kExtension = ".snd";

enum class State { Waiting, Making, Ready };

struct Entry {
    std::string name;
    std::string path;
    // Set on the main thread when the clip is first asked for, before any worker can see it.
    std::unique_ptr<AudioClip> clip;
    synth::Recipe recipe;
    std::uint64_t key = 0;
    State state = State::Waiting;  // guarded by Library::mutex
};

struct Library {
    std::map<std::string, Entry, std::less<>> entries;  // every recipe, found once
    std::mutex mutex;
    std::condition_variable made;
    std::thread worker;
    bool stop = false;
#ifdef __EMSCRIPTEN__
    // What Prepare left for the main loop: the device opener, then the clips in order.
    std::function<bool()> pendingFirst;
    std::vector<Entry*> pending;
    size_t pendingNext = 0;
    bool pendingStarted = false;
    std::chrono::steady_clock::time_point pendingBegin;
#endif

    Library() {
        std::error_code ec;
        for (const auto& file : std::filesystem::directory_iterator(AudioLibrary::Directory(), ec)) {
            if (!file.is_regular_file() || file.path().extension() != kExtension) continue;
            Entry& e = entries[file.path().stem().string()];
            e.name = file.path().stem().string();
            e.path = file.path().string();
        }
        if (entries.empty()) LogError("audio: no sound recipes in %s", AudioLibrary::Directory().c_str());
    }
    ~Library() { Stop(); }
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = true;
        }
        if (worker.joinable()) worker.join();
        std::lock_guard<std::mutex> lock(mutex);
        stop = false;
    }
};

Library& Lib() {
    static Library library;
    return library;
}

// Reads the recipe: the clip's name, rate and length are known from here on.
AudioClip* Open(Entry& entry) {
    if (entry.clip) return entry.clip.get();
    std::ifstream in(entry.path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    entry.recipe = synth::ParseRecipe(text.str(), &errors);
    for (const std::string& e : errors) LogError("audio: %s %s", entry.path.c_str(), e.c_str());
    auto clip = std::make_unique<AudioClip>();
    clip->name = entry.name;
    clip->sampleRate = entry.recipe.rate > 0 ? entry.recipe.rate : synth::kSampleRate;
    clip->sampleCount = synth::ClipSamples(entry.recipe, clip->sampleRate);
    entry.key = SampleCache::Key(text.str(), clip->sampleRate);
    entry.clip = std::move(clip);
    return entry.clip.get();
}

// Makes the samples of an opened clip, on whichever thread holds it in the Making state.
// Answers whether they came from the cache.
bool Make(Entry& entry) {
    AudioClip& clip = *entry.clip;
    std::vector<std::int16_t> pcm;
    bool cached = SampleCache::Load(entry.name, entry.key, clip.sampleRate, clip.sampleCount, pcm);
    if (!cached) {
        pcm = synth::Render(entry.recipe, clip.sampleRate);
        SampleCache::Store(entry.name, entry.key, clip.sampleRate, pcm);
    }
    clip.SetSamples(std::move(pcm));
    return cached;
}

void Finish(Library& lib, Entry& entry) {
    {
        std::lock_guard<std::mutex> lock(lib.mutex);
        entry.state = State::Ready;
    }
    lib.made.notify_all();
}

#ifndef __EMSCRIPTEN__
void Work(std::function<bool()> first, std::vector<Entry*> order) {
    if (first && !first()) return;
    Library& lib = Lib();
    const auto begin = std::chrono::steady_clock::now();
    int fromCache = 0, synthesised = 0;
    for (Entry* entry : order) {
        {
            std::lock_guard<std::mutex> lock(lib.mutex);
            if (lib.stop) break;
            if (entry->state != State::Waiting) continue;
            entry->state = State::Making;
        }
        ++(Make(*entry) ? fromCache : synthesised);
        Finish(lib, *entry);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    LogInfo("audio: %d sounds prepared in %.1f ms off the main thread (%d from the cache, %d synthesised)",
            fromCache + synthesised, ms, fromCache, synthesised);
}
#endif

}  // namespace

std::string AudioLibrary::Directory() { return AssetFolder() + "/sounds"; }

AudioClip* AudioLibrary::Get(std::string_view name) {
    auto& entries = Lib().entries;
    auto it = entries.find(name);
    if (it == entries.end()) {
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(std::string(name)).second)
            LogError("audio: no sound named '%.*s'", static_cast<int>(name.size()), name.data());
        return nullptr;
    }
    return Open(it->second);
}

void AudioLibrary::Prepare(std::function<bool()> first) {
    Library& lib = Lib();
    if (lib.worker.joinable()) return;
    std::vector<Entry*> order;
    for (auto& [name, entry] : lib.entries) {
        Open(entry);
        order.push_back(&entry);
    }
    // The short effects are wanted first; the long music track can come a moment later.
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->clip->sampleCount < b->clip->sampleCount; });
#ifdef __EMSCRIPTEN__
    // A page has no threads (they would need cross-origin isolation): the sounds are made on the
    // main loop once the first frame is up, one a frame (PrepareNext), so the page shows at once.
    // A sound wanted sooner is made when it is asked for.
    lib.pendingFirst = std::move(first);
    lib.pending = std::move(order);
    lib.pendingNext = 0;
    lib.pendingStarted = false;
#else
    lib.worker = std::thread(Work, std::move(first), std::move(order));
#endif
}

void AudioLibrary::StopPreparing() {
    Lib().Stop();
#ifdef __EMSCRIPTEN__
    Lib().pending.clear();
#endif
}

bool AudioLibrary::PrepareNext() {
#ifdef __EMSCRIPTEN__
    Library& lib = Lib();
    if (!lib.pendingStarted) {
        if (lib.pending.empty()) return false;
        lib.pendingStarted = true;
        lib.pendingBegin = std::chrono::steady_clock::now();
        // The sound device first: without one no sample is ever needed.
        if (lib.pendingFirst && !lib.pendingFirst()) lib.pending.clear();
        lib.pendingFirst = nullptr;
        return !lib.pending.empty();
    }
    while (lib.pendingNext < lib.pending.size()) {
        Entry& entry = *lib.pending[lib.pendingNext++];
        if (entry.state != State::Waiting) continue;  // made already, when it was asked for
        entry.state = State::Making;
        Make(entry);
        Finish(lib, entry);
        break;
    }
    if (lib.pendingNext < lib.pending.size()) return true;
    if (!lib.pending.empty()) {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - lib.pendingBegin).count();
        LogInfo("audio: %zu sounds prepared over %.1f ms after the first frame", lib.pending.size(), ms);
        lib.pending.clear();
    }
    return false;
#else
    return false;
#endif
}

const std::vector<std::int16_t>& AudioLibrary::Samples(AudioClip& clip) {
    if (clip.ready()) return clip.samples();
    Library& lib = Lib();
    auto it = lib.entries.find(clip.name);
    if (it == lib.entries.end() || it->second.clip.get() != &clip) {
        // Not one of ours: whoever made it gave it no samples.
        static const std::vector<std::int16_t> none;
        return none;
    }
    Entry& entry = it->second;
    std::unique_lock<std::mutex> lock(lib.mutex);
    while (entry.state != State::Ready) {
        if (entry.state == State::Waiting) {
            entry.state = State::Making;
            lock.unlock();
            Make(entry);
            Finish(lib, entry);
            lock.lock();
            break;
        }
        lib.made.wait(lock);
    }
    return clip.samples();
}

std::vector<std::string> AudioLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Lib().entries) names.push_back(name);
    return names;
}

}  // namespace engine

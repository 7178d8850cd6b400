#pragma once
// A sound held in memory as 16-bit mono PCM (44.1 kHz unless its recipe says otherwise). Its
// length is known from its recipe before the samples exist: the samples are synthesised (or
// read from the sample cache) on a worker thread while the game runs, and only a sound device
// ever needs them.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    AudioClip() = default;
    // A clip whose samples are at hand already (tests, tools).
    AudioClip(std::string clipName, int rate, std::vector<std::int16_t> pcm)
        : name(std::move(clipName)), sampleRate(rate), sampleCount(static_cast<int>(pcm.size())) {
        SetSamples(std::move(pcm));
    }
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    std::string name;
    int sampleRate = 44100;
    int sampleCount = 0;  // set with the clip, before any thread touches it
    float length() const {
        return sampleCount <= 0 ? 0.0f : static_cast<float>(sampleCount) / static_cast<float>(sampleRate);
    }

    // The samples may be read once ready() has said so; until then they belong to whoever is
    // making them.
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    void SetSamples(std::vector<std::int16_t> pcm) {
        samples_ = std::move(pcm);
        ready_.store(true, std::memory_order_release);
    }

    void* chunk = nullptr;  // the mixer's copy, made on the main thread when first played (opaque here)

private:
    std::vector<std::int16_t> samples_;
    std::atomic<bool> ready_{false};
};

}  // namespace engine

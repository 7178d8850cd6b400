#pragma once
// A sound held in memory as 16-bit mono PCM (44.1 kHz unless its recipe says otherwise),
// synthesised at start-up.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
    float length() const { return samples.empty() ? 0.0f : static_cast<float>(samples.size()) / sampleRate; }
    void* chunk = nullptr;  // the mixer's copy, made when the device opens (opaque here)
};

}  // namespace engine

#pragma once
// The game's one seeded generator. A run with the same seed draws the same numbers.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    // The generator's whole state: a run that puts it back draws the same numbers again.
    struct State {
        std::uint64_t state;
        std::uint64_t inc;
    };
    static State GetState() { return {state_, inc_}; }
    static void SetState(State s) {
        state_ = s.state;
        inc_ = s.inc | 1u;  // the stream increment is odd in every state the generator can reach
    }
    // Integer in [a, b); returns a when b <= a.
    static int Range(int a, int b);
    // Float in [a, b], both ends included.
    static float Range(float a, float b);
    // Uniform float in [0, 1].
    static float value();

private:
    static std::uint32_t Next();
    static inline std::uint64_t state_ = 0x853c49e6748fea9bULL;
    static inline std::uint64_t inc_ = 0xda3e39cb94b95bdbULL;
};

}  // namespace engine

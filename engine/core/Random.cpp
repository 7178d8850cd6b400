#include "engine/core/Random.h"

namespace engine {

// PCG32: small, fast, and its output is the same on every platform.
std::uint32_t Random::Next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

void Random::InitState(std::uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    Next();
    state_ += seed ^ 0x853c49e6748fea9bULL;
    Next();
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection sampling keeps every integer equally likely.
    std::uint64_t limit = (0x100000000ULL / span) * span;
    std::uint64_t r;
    do {
        r = Next();
    } while (r >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    // 24 bits: every value k / (2^24 - 1) is exact in float, and 0 and 1 are both reachable.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) {
    float t = value();
    float r = a + (b - a) * t;
    // Keep rounding from stepping outside [a, b].
    float lo = a < b ? a : b, hi = a < b ? b : a;
    return r < lo ? lo : (r > hi ? hi : r);
}

}  // namespace engine

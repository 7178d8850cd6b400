#pragma once
// Where the sky's placements and variations draw their numbers. In the game this is always the
// engine's seeded generator; a test can put a scripted source in front of it to choose exact
// draws (a uniform value of exactly 0.5, a spot right on a neighbour) that the generator would
// only reach by chance.
#include "engine/core/Random.h"

class SkyRandom {
public:
    virtual ~SkyRandom() = default;
    virtual float value() { return engine::Random::value(); }
    virtual float Range(float a, float b) { return engine::Random::Range(a, b); }
    virtual int Range(int a, int b) { return engine::Random::Range(a, b); }

    static SkyRandom& Get() {
        static SkyRandom engine;
        return current_ ? *current_ : engine;
    }
    // Null restores the engine's generator.
    static void Use(SkyRandom* source) { current_ = source; }

private:
    static inline SkyRandom* current_ = nullptr;
};

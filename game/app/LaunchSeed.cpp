/*
 * Joins two entropy draws into the seed for the engine's generator.
 */
#include "game/app/LaunchSeed.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

std::uint64_t EntropySeed() {
    std::random_device entropy;
    // Held in 64 bits, because shifting a 32-bit value by 32 is undefined.
    std::uint64_t high = entropy();
    return (high << 32) ^ static_cast<std::uint64_t>(entropy());
}

void SeedFromEntropy() {
    const std::uint64_t seed = EntropySeed();
    engine::Random::InitState(seed);
    // Lets a player's report name the sky they flew.
    engine::LogInfo("sky seed %llu", static_cast<unsigned long long>(seed));
}

#pragma once
// Each launch of the game flies its own sky: the one generator is seeded from the system's
// entropy once, at the program's start. The scripted driver seeds it from its --seed instead,
// so a script replays exactly.
#include <cstdint>

// 64 bits from the system's entropy source.
std::uint64_t EntropySeed();
// Seeds the engine's generator from the system's entropy and says so in the log.
void SeedFromEntropy();

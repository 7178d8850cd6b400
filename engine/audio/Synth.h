#pragma once
// Turns a recipe into 16-bit mono PCM. Pure and deterministic: the same recipe always gives the
// same samples (its own noise generator, never the game's random numbers).
#include <cstdint>
#include <vector>

#include "engine/audio/SynthRecipe.h"

namespace engine::synth {

inline constexpr int kSampleRate = 44100;

// The clip's samples. The loudest one is the recipe's peak; a one-shot starts and ends at
// silence, and a looping clip runs from its last sample into its first without a step.
std::vector<std::int16_t> Render(const Recipe& recipe, int sampleRate = kSampleRate);

// How many samples Render gives, without rendering: the recipe's length, or for a one-shot the
// end of its last note's tail if that is later (at least one sample).
int ClipSamples(const Recipe& recipe, int sampleRate = kSampleRate);

}  // namespace engine::synth

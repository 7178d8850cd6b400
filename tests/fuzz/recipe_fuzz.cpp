// Feeds arbitrary text to the sound-recipe reader and renders what it accepts. Neither may
// crash, overflow or read out of bounds, and every sample rendered is a number in range.
//
// Rendering is the slow part: only recipes short enough to render in a moment are rendered
// (at the lowest rate a recipe may ask for), so the fuzzer keeps trying new texts.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/audio/Synth.h"
#include "engine/audio/SynthRecipe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::synth;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    const Recipe recipe = ParseRecipe(text, &errors);
    constexpr int kRate = 8000;
    if (recipe.length > kMaxClipSeconds ||
        ClipSamples(recipe, kRate) > static_cast<int>(kMaxClipSeconds * 2.0f) * kRate)
        std::abort();  // the reader let a clip longer than it allows through
    std::size_t notes = 0;
    for (const Instrument& voice : recipe.voices) notes += voice.notes.size();
    if (ClipSamples(recipe, kRate) > 4 * kRate || notes > 64) return 0;
    for (std::int16_t sample : Render(recipe, kRate))
        if (sample < -32767) std::abort();
    return 0;
}

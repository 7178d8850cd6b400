#pragma once
// A sound recipe: the text in assets/sounds/<name>.snd that the synthesiser turns into PCM.
//
// The file is a list of lines, `#` starts a comment. Lines before the first `voice` describe the
// whole clip; each `voice` opens an instrument, and the lines after it set that instrument up
// and say when it sounds.
//
// Clip lines:
//   length SECONDS        clip length (a one-shot grows to fit its last note's tail)
//   loop                  the clip repeats seamlessly: tails wrap round to the start
//   peak LEVEL            the loudest sample after rendering (0..1, default 0.85)
//   tempo BPM             beats per minute for `notes` (default 120)
//   seed N                noise seed
//   echo SECONDS FEEDBACK MIX    a feedback delay over the whole clip
//   lowpass HZ            a gentle low-pass over the whole clip
//   rate HZ               sample rate (default 44100; a calm long track is fine at 22050)
//
// Voice lines:
//   wave sine|triangle|square|saw|noise
//   gain G
//   freq HZ|NOTE          pitch for `at` (NOTE like A4, F#3, Bb2)
//   at SECONDS GATE       sound once, starting at SECONDS, held for GATE seconds
//   notes [xN] TOKENS     a melody from the cursor: NOTE[+NOTE..][:BEATS] or r[:BEATS]; xN repeats
//   from BEATS            moves the melody cursor; step BEATS is the default token length
//   hold FRACTION         how much of each token the note is held (default 1)
//   adsr A D S R          attack, decay, sustain level, release (seconds)
//   perc A DECAY R        attack, then an exponential fall (time constant DECAY), release R
//   drone                 sounds for the whole loop at constant level (pitch snapped to the loop)
//   glide RATIO SECONDS   pitch moves by RATIO over SECONDS (exponential)
//   vibrato HZ SEMITONES  tremolo HZ DEPTH
//   fm RATIO INDEX [DECAY]   a sine modulator at RATIO x pitch; its index falls with DECAY
//   harmonics A1 A2 ...   additive partials for the sine wave
//   unison N CENTS        N detuned copies spread over CENTS
//   filter lowpass|highpass|bandpass HZ [Q [HZ_END]]   cutoff moves to HZ_END over the gate
//   drive D               soft saturation;  crush N  holds every Nth sample (grit)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

struct Note {
    float start = 0.0f;  // seconds
    float gate = 0.0f;   // seconds held, before the release
    float freq = 440.0f;
};

struct Instrument {
    Wave wave = Wave::Sine;
    float gain = 1.0f;
    float freq = 440.0f;
    // Envelope: ADSR, or (percussive) attack then exponential fall.
    bool percussive = false;
    float attack = 0.005f, decay = 0.1f, sustain = 1.0f, release = 0.05f;
    bool drone = false;
    float glideRatio = 1.0f, glideTime = 0.0f;
    float vibratoRate = 0.0f, vibratoDepth = 0.0f;
    float tremoloRate = 0.0f, tremoloDepth = 0.0f;
    float fmRatio = 0.0f, fmIndex = 0.0f, fmDecay = 0.0f;
    std::vector<float> harmonics;
    int unison = 1;
    float unisonCents = 0.0f;
    FilterType filter = FilterType::None;
    float cutoff = 1000.0f, cutoffEnd = 0.0f, q = 0.707f;
    float drive = 0.0f;
    int crush = 1;
    std::vector<Note> notes;
    // Melody cursor while parsing (beats).
    float cursor = 0.0f, step = 1.0f, hold = 1.0f;
};

// The longest clip a recipe may ask for, and the latest any of its notes may end.
inline constexpr float kMaxClipSeconds = 120.0f;

struct Recipe {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    float peak = 0.85f;
    float tempo = 120.0f;
    std::uint32_t seed = 1;
    float echoTime = 0.0f, echoFeedback = 0.0f, echoMix = 0.0f;
    float lowpass = 0.0f;
    int rate = 0;  // 0: the default rate
    std::vector<Instrument> voices;
    std::size_t noteCount = 0;  // over every voice, while parsing
};

// Reads one recipe. Lines it cannot understand, and values out of the range a sound can use
// (a clip longer than kMaxClipSeconds, an echo that grows without end, ...), are skipped and
// described in `errors` ("line 7: unknown key 'wobble'") when given.
Recipe ParseRecipe(std::string_view text, std::vector<std::string>* errors = nullptr);

// Frequency of a note name such as "A4" (440), "C#5", "Bb2"; 0 when it is not one.
float NoteFrequency(std::string_view name);

}  // namespace engine::synth

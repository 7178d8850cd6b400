/*
 * Turns the text of a sound recipe into a Recipe struct, one line at a time. ParseRecipe cuts each
 * line into tokens and looks the first one up in a table of handlers: ClipKeys before the first
 * `voice`, VoiceKeys after it. The handler gets the other tokens in a LineContext, checks their
 * count and range, then stores them in the recipe or the current instrument. Order matters: tempo,
 * step, hold, freq and the melody cursor take effect at the moment a `notes` or `at` line is read.
 * A refused line becomes a message and parsing goes on.
 */
#include "engine/audio/SynthRecipe.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

namespace engine::synth {
namespace {

// Bounds that keep every sample count and phase the synthesiser computes within its integers.
constexpr float kMaxSeconds = kMaxClipSeconds;
constexpr float kMaxTail = 10.0f;    // envelope and glide times
constexpr float kMaxHz = 30000.0f;   // pitches and cutoffs
constexpr float kMaxLevel = 100.0f;  // gains, harmonic levels, FM index
// Applies to one `notes` line. The total over all lines is held down separately by kMaxNotes.
constexpr int kMaxRepeats = 1000;
constexpr std::size_t kMaxNotes = 20000;

// The tokens are views into the caller's text, not copies, so that text must outlive them. A
// carriage return counts as a blank, so files with Windows line ends parse the same.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        // Trailing blanks leave i at the end of the line with nothing after it; the test keeps an
        // empty token out of the list.
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// The whole token must be a finite number: "12abc", "inf" and "nan" are refused.
bool ParseFloat(std::string_view s, float& out) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    // This libc++ (the browser build's) has no from_chars for float. Its C library's strtof
    // rounds exactly too, and the game never changes the C locale; the forms from_chars refuses
    // (a plus sign, hex, leading blanks) are refused here as well.
    char buf[64];
    // A token of 64 characters or more is refused, because the buffer also has to hold the
    // terminator that strtof needs and a string_view lacks.
    if (s.empty() || s.size() >= sizeof buf || s.front() == '+' || s.find_first_of("xX \t") != std::string_view::npos)
        return false;
    s.copy(buf, s.size());
    buf[s.size()] = '\0';
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so a value left by an
    // earlier call would look like a failure here.
    errno = 0;
    float value = std::strtof(buf, &end);
    if (end != buf + s.size() || errno == ERANGE || !std::isfinite(value)) return false;
    out = value;
    return true;
#else
    // from_chars for float is locale independent and exact.
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character it cannot use and still reports success, hence the
    // check that it reached the end. It also accepts "inf" and "nan", which isfinite turns away.
    return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
#endif
}

// Refuses a plus sign, a fraction and anything too large for an int. On "12abc" it returns false
// but has already put 12 in out, so callers must not use out after a failure.
bool ParseInt(std::string_view s, int& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// A frequency in Hz or a note name.
bool ParsePitch(std::string_view s, float& out) {
    // The note name is tried first. NoteFrequency gives 0 for anything else, so "220" falls
    // through to the number parser.
    if (float f = NoteFrequency(s); f > 0.0f) {
        out = f;
        return true;
    }
    return ParseFloat(s, out) && out > 0.0f;
}

// What a handler gets to work with, built afresh for each line. A handler that returns false may
// leave error empty, and ParseRecipe then reports a general "bad values" message.
struct LineContext {
    Recipe& recipe;
    Instrument* voice;  // null before the first `voice`
    std::vector<std::string_view> args;
    std::string error;

    // Checks the count, then converts every argument. Once it has returned true, the first `need`
    // entries of out exist, so handlers may index them directly; entries beyond that need a size
    // check.
    bool Floats(size_t need, size_t most, std::vector<float>& out) {
        if (args.size() < need || args.size() > most) {
            error = "wrong number of values";
            return false;
        }
        out.clear();
        for (std::string_view a : args) {
            float v = 0.0f;
            if (!ParseFloat(a, v)) {
                error = "not a number '" + std::string(a) + "'";
                return false;
            }
            out.push_back(v);
        }
        return true;
    }
    // Whether out[i] lies in [lo, hi]; otherwise the line is refused saying so. Recipes are our
    // own, but a value far outside what a sound can use would make the synthesiser overflow.
    bool Within(const std::vector<float>& out, size_t i, float lo, float hi) {
        // An index past the end passes, so handlers can check optional trailing values without
        // first asking whether they were given. Both bounds are inclusive; a key that must exclude
        // zero tests for it separately.
        if (i >= out.size() || (out[i] >= lo && out[i] <= hi)) return true;
        error = "value " + FormatValue(out[i]) + " out of range (" + FormatValue(lo) + " to " + FormatValue(hi) + ")";
        return false;
    }
    static std::string FormatValue(float v) {
        char buf[32];
        // %g drops trailing zeros, so the message says 120 where std::to_string would say
        // 120.000000.
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
        return buf;
    }
};

bool ParseNotes(LineContext& c) {
    // Not null here: `notes` is found in VoiceKeys, and ParseRecipe uses that table once a voice
    // is open.
    Instrument& v = *c.voice;
    size_t first = 0;
    int repeat = 1;
    // A lone "x" is not taken as a repeat count; it goes on to the loop below and is refused as a
    // note.
    if (!c.args.empty() && c.args[0].size() > 1 && c.args[0][0] == 'x') {
        if (!ParseInt(c.args[0].substr(1), repeat) || repeat < 1 || repeat > kMaxRepeats) {
            c.error = "bad repeat (1 to " + std::to_string(kMaxRepeats) + ")";
            return false;
        }
        first = 1;
    }
    // Seconds per beat: a tempo of 120 gives 0.5. The tempo is at least 1, so the division is
    // sound, and it is a clip key, so it cannot change once the first voice has opened.
    const float beat = 60.0f / c.recipe.tempo;
    // The cursor is not reset between passes, so each repeat starts where the one before it ended.
    for (int r = 0; r < repeat; ++r) {
        for (size_t i = first; i < c.args.size(); ++i) {
            std::string_view tok = c.args[i];
            if (tok == "|") continue;  // bar lines, for the reader
            float beats = v.step;
            // The length after the colon belongs to the whole token: in "C4+E4:2" both notes last
            // two beats.
            if (size_t colon = tok.find(':'); colon != std::string_view::npos) {
                // Lengths must be above zero, so the cursor moves forward with every token and no
                // start time can be negative.
                if (!ParseFloat(tok.substr(colon + 1), beats) || beats <= 0.0f) {
                    c.error = "bad length in '" + std::string(tok) + "'";
                    return false;
                }
                tok = tok.substr(0, colon);
            }
            if (tok != "r") {
                size_t begin = 0;
                // The test is <= so that an empty last name is still looked at. For "C4+" begin
                // becomes 3, equal to the size, the name is empty and the token is refused.
                while (begin <= tok.size()) {
                    size_t plus = tok.find('+', begin);
                    std::string_view name = tok.substr(begin, plus == std::string_view::npos ? tok.npos : plus - begin);
                    float f = NoteFrequency(name);
                    if (f <= 0.0f) {
                        c.error = "not a note '" + std::string(name) + "'";
                        return false;
                    }
                    // Beats become seconds here. At tempo 120, with the cursor at 4, a length of 2
                    // and a hold of 0.5, the note starts at 2 s and is held for 0.5 s.
                    const Note note{v.cursor * beat, beats * v.hold * beat, f};
                    // Written as a negated <= so that a sum which is not a number would be refused
                    // too, as an infinite one is.
                    if (!(note.start + note.gate <= kMaxSeconds)) {
                        c.error = "a note ends past " + LineContext::FormatValue(kMaxSeconds) + " seconds";
                        return false;
                    }
                    // The count covers all voices and is shared with `at`; each note of a chord
                    // adds one.
                    if (c.recipe.noteCount >= kMaxNotes) {
                        c.error = "more than " + std::to_string(kMaxNotes) + " notes";
                        return false;
                    }
                    ++c.recipe.noteCount;
                    v.notes.push_back(note);
                    if (plus == std::string_view::npos) break;
                    begin = plus + 1;
                }
            }
            // Moves by the full length, whatever the hold, and once per token, so the notes of a
            // chord share a start and a rest leaves a gap.
            v.cursor += beats;
        }
    }
    return true;
}

using Handler = std::function<bool(LineContext&)>;

// The table is built on the first call and then reused. Its keys are views of string literals,
// which live as long as the program.
const std::map<std::string_view, Handler>& ClipKeys() {
    static const std::map<std::string_view, Handler> keys = {
        {"length",
         [](LineContext& c) {
             std::vector<float> f;
             // The comma expression stores the value and then yields true. The assignment alone
             // would yield the value, and a legal 0 would read as a refusal.
             return c.Floats(1, 1, f) && c.Within(f, 0, 0.0f, kMaxSeconds) && (c.recipe.length = f[0], true);
         }},
        {"loop", [](LineContext& c) { return c.args.empty() && (c.recipe.loop = true); }},
        {"peak",
         [](LineContext& c) {
             std::vector<float> f;
             return c.Floats(1, 1, f) && c.Within(f, 0, 0.0f, 1.0f) && (c.recipe.peak = f[0], true);
         }},
        {"tempo",
         [](LineContext& c) {
             std::vector<float> f;
             if (!c.Floats(1, 1, f) || !c.Within(f, 0, 1.0f, 2000.0f)) return false;
             c.recipe.tempo = f[0];
             return true;
         }},
        {"seed",
         [](LineContext& c) {
             int s = 0;
             if (c.args.size() != 1 || !ParseInt(c.args[0], s)) return false;
             // A negative seed is allowed and wraps round: -1 becomes 4294967295.
             c.recipe.seed = static_cast<std::uint32_t>(s);
             return true;
         }},
        {"echo",
         [](LineContext& c) {
             std::vector<float> f;
             // A feedback of 1 or more grows without end.
             if (!c.Floats(3, 3, f) || !c.Within(f, 0, 0.0f, 2.0f) || !c.Within(f, 1, 0.0f, 0.95f) ||
                 !c.Within(f, 2, 0.0f, kMaxLevel))
                 return false;
             c.recipe.echoTime = f[0];
             c.recipe.echoFeedback = f[1];
             c.recipe.echoMix = f[2];
             return true;
         }},
        {"lowpass",
         [](LineContext& c) {
             std::vector<float> f;
             return c.Floats(1, 1, f) && c.Within(f, 0, 0.0f, kMaxHz) && (c.recipe.lowpass = f[0], true);
         }},
        {"rate",
         [](LineContext& c) {
             int r = 0;
             if (c.args.size() != 1 || !ParseInt(c.args[0], r) || r < 8000 || r > 96000) return false;
             c.recipe.rate = r;
             return true;
         }},
    };
    return keys;
}

// Handlers here use c.voice without a null check, so this table must be used only once a voice is
// open.
const std::map<std::string_view, Handler>& VoiceKeys() {
    static const std::map<std::string_view, Handler> keys = {
        {"wave",
         [](LineContext& c) {
             static const std::map<std::string_view, Wave> waves = {{"sine", Wave::Sine},
                                                                    {"triangle", Wave::Triangle},
                                                                    {"square", Wave::Square},
                                                                    {"saw", Wave::Saw},
                                                                    {"noise", Wave::Noise}};
             if (c.args.size() != 1 || !waves.count(c.args[0])) return false;
             c.voice->wave = waves.at(c.args[0]);
             return true;
         }},
        {"gain",
         [](LineContext& c) {
             std::vector<float> f;
             return c.Floats(1, 1, f) && c.Within(f, 0, -kMaxLevel, kMaxLevel) && (c.voice->gain = f[0], true);
         }},
        {"freq",
         [](LineContext& c) {
             float f = 0.0f;
             // ParsePitch has already ensured a value above zero, so the range check matters for
             // its upper bound.
             if (c.args.size() != 1 || !ParsePitch(c.args[0], f) || !c.Within({f}, 0, 0.0f, kMaxHz)) return false;
             c.voice->freq = f;
             return true;
         }},
        {"at",
         [](LineContext& c) {
             std::vector<float> f;
             // The gate's limit depends on the start: a note at 100 s may be held for 20 s at
             // most. The start is checked first, so the limit cannot be negative.
             if (!c.Floats(2, 2, f) || !c.Within(f, 0, 0.0f, kMaxSeconds) || !c.Within(f, 1, 0.0f, kMaxSeconds - f[0]))
                 return false;
             if (c.recipe.noteCount >= kMaxNotes) {
                 c.error = "more than " + std::to_string(kMaxNotes) + " notes";
                 return false;
             }
             ++c.recipe.noteCount;
             // The pitch is copied into the note, so a later `freq` line affects the `at` lines
             // after it and leaves earlier ones alone.
             c.voice->notes.push_back({f[0], f[1], c.voice->freq});
             return true;
         }},
        {"notes", [](LineContext& c) { return ParseNotes(c); }},
        {"from",
         [](LineContext& c) {
             std::vector<float> f;
             // Sets an absolute position, not an offset from the present cursor. It may move
             // backwards, which lets one voice lay a second melody over the first.
             return c.Floats(1, 1, f) && c.Within(f, 0, 0.0f, 100000.0f) && (c.voice->cursor = f[0], true);
         }},
        {"step",
         [](LineContext& c) {
             std::vector<float> f;
             return c.Floats(1, 1, f) && f[0] > 0.0f && c.Within(f, 0, 0.0f, 1000.0f) && (c.voice->step = f[0], true);
         }},
        {"hold",
         [](LineContext& c) {
             std::vector<float> f;
             // A hold above 1 makes notes overlap: with 2, a one-beat note sounds through the next
             // beat as well.
             return c.Floats(1, 1, f) && f[0] > 0.0f && c.Within(f, 0, 0.0f, 16.0f) && (c.voice->hold = f[0], true);
         }},
        {"adsr",
         [](LineContext& c) {
             std::vector<float> f;
             if (!c.Floats(4, 4, f) || !c.Within(f, 0, 0.0f, kMaxTail) || !c.Within(f, 1, 0.0f, kMaxTail) ||
                 !c.Within(f, 2, 0.0f, 4.0f) || !c.Within(f, 3, 0.0f, kMaxTail))
                 return false;
             Instrument& v = *c.voice;
             // `adsr` and `perc` share the attack, decay and release fields, so the later of the
             // two lines decides the envelope.
             v.percussive = false;
             v.attack = f[0], v.decay = f[1], v.sustain = f[2], v.release = f[3];
             return true;
         }},
        {"perc",
         [](LineContext& c) {
             std::vector<float> f;
             // Here the decay is the time constant of an exponential fall, so zero is refused
             // although `adsr` accepts it.
             if (!c.Floats(3, 3, f) || f[1] <= 0.0f || !c.Within(f, 0, 0.0f, kMaxTail) ||
                 !c.Within(f, 1, 0.0f, kMaxTail) || !c.Within(f, 2, 0.0f, kMaxTail))
                 return false;
             Instrument& v = *c.voice;
             v.percussive = true;
             v.attack = f[0], v.decay = f[1], v.release = f[2];
             return true;
         }},
        {"drone", [](LineContext& c) { return c.args.empty() && (c.voice->drone = true); }},
        {"glide",
         [](LineContext& c) {
             std::vector<float> f;
             if (!c.Floats(2, 2, f) || !c.Within(f, 0, 0.001f, 1000.0f) || !c.Within(f, 1, 0.0f, kMaxSeconds))
                 return false;
             c.voice->glideRatio = f[0], c.voice->glideTime = f[1];
             return true;
         }},
        {"vibrato",
         [](LineContext& c) {
             std::vector<float> f;
             return c.Floats(2, 2, f) && c.Within(f, 0, 0.0f, 1000.0f) && c.Within(f, 1, -12.0f, 12.0f) &&
                    (c.voice->vibratoRate = f[0], c.voice->vibratoDepth = f[1], true);
         }},
        {"tremolo",
         [](LineContext& c) {
             std::vector<float> f;
             return c.Floats(2, 2, f) && c.Within(f, 0, 0.0f, 1000.0f) && c.Within(f, 1, 0.0f, 2.0f) &&
                    (c.voice->tremoloRate = f[0], c.voice->tremoloDepth = f[1], true);
         }},
        {"fm",
         [](LineContext& c) {
             std::vector<float> f;
             if (!c.Floats(2, 3, f) || !c.Within(f, 0, 0.0f, 100.0f) || !c.Within(f, 1, -kMaxLevel, kMaxLevel) ||
                 !c.Within(f, 2, 0.0f, kMaxTail))
                 return false;
             // Leaving out the third value stores 0, so the decay of an earlier `fm` line in the
             // same voice does not linger.
             c.voice->fmRatio = f[0], c.voice->fmIndex = f[1], c.voice->fmDecay = f.size() > 2 ? f[2] : 0.0f;
             return true;
         }},
        {"harmonics",
         [](LineContext& c) {
             std::vector<float> f;
             if (!c.Floats(1, 16, f)) return false;
             for (size_t i = 0; i < f.size(); ++i)
                 if (!c.Within(f, i, -kMaxLevel, kMaxLevel)) return false;
             // Replaces the whole list; a second `harmonics` line does not add to the first.
             c.voice->harmonics = f;
             return true;
         }},
        {"unison",
         [](LineContext& c) {
             std::vector<float> f;
             if (!c.Floats(2, 2, f) || f[0] < 1.0f || f[0] > 8.0f || !c.Within(f, 1, -2400.0f, 2400.0f)) return false;
             // The count is read as a float along with the cents, and the cast drops any fraction:
             // 2.7 gives 2 copies.
             c.voice->unison = static_cast<int>(f[0]), c.voice->unisonCents = f[1];
             return true;
         }},
        {"filter",
         [](LineContext& c) {
             static const std::map<std::string_view, FilterType> types = {{"lowpass", FilterType::Lowpass},
                                                                          {"highpass", FilterType::Highpass},
                                                                          {"bandpass", FilterType::Bandpass}};
             if (c.args.empty() || !types.count(c.args[0])) return false;
             FilterType type = types.at(c.args[0]);
             // With the type word gone, Floats sees just the one to three numbers.
             c.args.erase(c.args.begin());
             std::vector<float> f;
             if (!c.Floats(1, 3, f) || f[0] <= 0.0f || !c.Within(f, 0, 0.0f, kMaxHz) || !c.Within(f, 1, 0.0f, 100.0f) ||
                 !c.Within(f, 2, 0.0f, kMaxHz))
                 return false;
             Instrument& v = *c.voice;
             v.filter = type;
             v.cutoff = f[0];
             // A Q of 0 means the default, as does leaving it out, so "lowpass 800 0 200" can set
             // an end cutoff without choosing a Q.
             v.q = f.size() > 1 && f[1] > 0.0f ? f[1] : 0.707f;
             v.cutoffEnd = f.size() > 2 ? f[2] : 0.0f;
             return true;
         }},
        {"drive",
         [](LineContext& c) {
             std::vector<float> f;
             return c.Floats(1, 1, f) && c.Within(f, 0, 0.0f, kMaxLevel) && (c.voice->drive = f[0], true);
         }},
        {"crush",
         [](LineContext& c) {
             int n = 0;
             if (c.args.size() != 1 || !ParseInt(c.args[0], n) || n < 1 || n > 10000) return false;
             c.voice->crush = n;
             return true;
         }},
    };
    return keys;
}

}  // namespace

// Reads a letter, an optional accidental and an octave from 0 to 9, then counts semitones from A4.
// The 0 it returns for anything else cannot be mistaken for a pitch, since real results are above
// zero.
float NoteFrequency(std::string_view name) {
    static constexpr int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0.0f;
    int semitone = kSteps[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    int octave = 0;
    // A name that ends before its octave, such as "Bb", is refused here.
    if (i >= name.size() || !ParseInt(name.substr(i), octave) || octave < 0 || octave > 9) return 0.0f;
    // Octaves start at C. A4 gives 12 * 5 + 9 = 69, and Bb2 gives 12 * 3 + 10 = 46. A flat may
    // cross the octave: Cb4 has semitone -1 and gives 59, the same as B3.
    int midi = 12 * (octave + 1) + semitone;
    // Equal temperament: twelve semitones double the frequency. Bb2 lies 23 below A4, so it is 440
    // * 2^(-23/12), about 116.5 Hz.
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

Recipe ParseRecipe(std::string_view text, std::vector<std::string>* errors) {
    Recipe recipe;
    Instrument* voice = nullptr;
    int lineNumber = 0;
    size_t pos = 0;
    // The test is <= so that a last line without a newline is read; the step past the end below
    // then stops the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        std::string_view line = text.substr(pos, end == std::string_view::npos ? text.npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Counted before blank lines are skipped, so the numbers in messages match the file.
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string_view> tokens = Tokens(line);
        if (tokens.empty()) continue;
        std::string_view key = tokens[0];
        if (key == "voice") {
            recipe.voices.emplace_back();
            // Adding a voice may move the vector's elements, so the pointer is taken anew each
            // time. Nothing else may add to recipe.voices while it is in use.
            voice = &recipe.voices.back();
            continue;
        }
        // After the first `voice` there is no way back to the clip keys: a `length` line further
        // down is reported as unknown.
        const auto& keys = voice ? VoiceKeys() : ClipKeys();
        auto it = keys.find(key);
        LineContext c{recipe, voice, {tokens.begin() + 1, tokens.end()}, {}};
        std::string problem;
        if (it == keys.end())
            problem = "unknown key '" + std::string(key) + "'";
        else if (!it->second(c))
            problem = c.error.empty() ? "bad values for '" + std::string(key) + "'" : c.error;
        // Without an errors list the line is dropped silently and parsing goes on.
        if (!problem.empty() && errors) errors->push_back("line " + std::to_string(lineNumber) + ": " + problem);
    }
    return recipe;
}

}  // namespace engine::synth

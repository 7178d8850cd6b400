#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

// Every run synthesises its sounds at start-up, the tests and the driver included: keep this
// file fast in debug builds too.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O2", "fp-contract=off")
#endif

namespace engine::synth {
namespace {

constexpr int kTableSize = 4096;
constexpr float kTwoPi = 6.28318530717958647692f;

// The hot loops below use plain arrays and pointers only: in a debug build every call into a
// standard-library helper would stay a call.
const float* SineTable() {
    static const std::array<float, kTableSize + 1> table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[static_cast<size_t>(i)] = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / kTableSize));
        return t;
    }();
    return table.data();
}

// The fractional part, towards minus infinity (phases can go negative under FM).
inline float Fract(float p) {
    // From 2^23 on a float has no fraction left, and past 2^31 the cast below would overflow.
    if (!(p < 8388608.0f && p > -8388608.0f)) return 0.0f;
    float f = p - static_cast<float>(static_cast<int>(p));
    return f < 0.0f ? f + 1.0f : f;
}

// A phase in [0, 1) moved on by a step in [0, 1): the same result as Fract, for less.
inline float Advance(float phase, float step) {
    float p = phase + step;
    return p >= 1.0f ? p - 1.0f : p;
}

// Sine of a phase in cycles, from the table with linear interpolation.
inline float Sine(const float* table, float phase) {
    float x = Fract(phase) * static_cast<float>(kTableSize);
    int i = static_cast<int>(x);
    if (i >= kTableSize) i = kTableSize - 1;
    float f = x - static_cast<float>(i);
    return table[i] + (table[i + 1] - table[i]) * f;
}

// White noise in [-1, 1] from a hash of the sample index, so any stretch can be recomputed
// (a looping drone repeats its noise exactly).
inline float Noise(std::uint32_t seed, std::uint32_t i) {
    std::uint32_t x = i * 0x9E3779B1u ^ seed;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return static_cast<float>(x >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

// Band-limiting correction at the saw and square edges.
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// A state-variable filter (trapezoidal), stable at every cutoff.
struct Svf {
    float a1 = 0, a2 = 0, a3 = 0, k = 1.414f, ic1 = 0, ic2 = 0;
    void Set(float cutoff, float q, int sampleRate) {
        float fc = std::clamp(cutoff, 10.0f, 0.45f * static_cast<float>(sampleRate));
        float g = std::tan(kTwoPi * 0.5f * fc / static_cast<float>(sampleRate));
        k = 1.0f / std::max(q, 0.05f);
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    float Run(float v0, FilterType type) {
        float v3 = v0 - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        switch (type) {
            case FilterType::Lowpass: return v2;
            case FilterType::Highpass: return v0 - k * v1 - v2;
            case FilterType::Bandpass: return v1;
            case FilterType::None: break;
        }
        return v0;
    }
};

struct Target {
    float* buf;
    int len;      // samples in the buffer
    int loopLen;  // samples of one loop, 0 for a one-shot
    int sampleRate;
};

// A steady pitch that fits a whole number of cycles into the loop, as cycles per loop.
long long SnapCycles(float freq, const Target& t) {
    double cycles = std::nearbyint(static_cast<double>(freq) * t.loopLen / t.sampleRate);
    return std::max(1LL, static_cast<long long>(cycles));
}

// One partial of a note over a block: adds its wave into `sig`. The phase moves on by pitch[i]
// times the partial's frequency, or, for a drone, by a whole number of steps per sample.
template <Wave W>
void AddPartial(float* sig, int n, const float* pitch, const float* mod, float freq, float dt, const float* sine,
                const float* harmonics, const float* numbers, int harmonicCount, float& phase, bool drone,
                long long& count, long long cycles, long long loopLen, double invLoop, float offset) {
    for (int i = 0; i < n; ++i) {
        const float inc = pitch[i] * freq * dt;
        float p = phase;
        if (drone) {
            p = Fract(static_cast<float>(static_cast<double>(count) * invLoop) + offset);
            count += cycles;
            if (count >= loopLen) count -= loopLen;
        } else {
            phase = Advance(p, inc);
        }
        float v = 0.0f;
        if constexpr (W == Wave::Sine) {
            if (harmonicCount > 0) {
                for (int h = 0; h < harmonicCount; ++h) v += harmonics[h] * Sine(sine, p * numbers[h] + mod[i]);
            } else {
                v = Sine(sine, p + mod[i]);
            }
        } else if constexpr (W == Wave::Triangle) {
            v = 4.0f * std::fabs(p - 0.5f) - 1.0f;
        } else if constexpr (W == Wave::Saw) {
            v = 2.0f * p - 1.0f - PolyBlep(p, inc);
        } else if constexpr (W == Wave::Square) {
            v = (p < 0.5f ? 1.0f : -1.0f) + PolyBlep(p, inc) - PolyBlep(Fract(p + 0.5f), inc);
        }
        sig[i] += v;
    }
}

constexpr int kMaxPartials = 64;
constexpr int kBlock = 256;

// One note, or one chord: the pitches share the envelope and the filter. Rendered a block at a
// time, one stage after the other (pitch, waves, then filter and envelope), so each loop is short.
void RenderNote(const Instrument& v, const float* freqs, int freqCount, int startIndex, float gate, std::uint32_t seed,
                const Target& t) {
    const float* sine = SineTable();
    const float dt = 1.0f / static_cast<float>(t.sampleRate);
    const bool drone = v.drone && t.loopLen > 0;
    const float attack = std::max(v.attack, 0.0005f);
    const float release = std::max(v.release, 0.002f);
    const int total = drone ? t.len : static_cast<int>(std::ceil((gate + release) * static_cast<float>(t.sampleRate)));
    const int gateSamples = static_cast<int>(gate * static_cast<float>(t.sampleRate));
    const int unison = std::clamp(v.unison, 1, 8);

    // Every pitch of the chord times every detuned copy; their frequencies at pitch factor 1.
    float phase[kMaxPartials] = {}, partial[kMaxPartials] = {}, offset[kMaxPartials] = {};
    long long cycles[kMaxPartials] = {}, droneCount[kMaxPartials] = {};
    int partials = 0;
    for (int c = 0; c < freqCount; ++c) {
        for (int u = 0; u < unison && partials < kMaxPartials; ++u, ++partials) {
            const size_t i = static_cast<size_t>(partials);
            float cents =
                unison > 1 ? v.unisonCents * (static_cast<float>(u) / static_cast<float>(unison - 1) - 0.5f) : 0.0f;
            partial[i] = freqs[c] * std::exp2(cents / 1200.0f);
            phase[i] = offset[i] = partials > 0 ? Fract(static_cast<float>(partials) * 0.618034f) : 0.0f;
            if (drone) cycles[i] = SnapCycles(partial[i], t);
        }
    }
    float harmonics[16] = {}, harmonicNumbers[16] = {};
    int harmonicCount = 0;
    for (size_t h = 0; h < v.harmonics.size() && harmonicCount < 16; ++h) {
        if (v.harmonics[h] == 0.0f) continue;
        harmonics[harmonicCount] = v.harmonics[h];
        harmonicNumbers[harmonicCount++] = static_cast<float>(h + 1);
    }
    const Wave wave = v.wave;
    float* const out = t.buf;
    const float gain = v.gain / std::sqrt(static_cast<float>(unison));
    const int glideSamples = static_cast<int>(v.glideTime * static_cast<float>(t.sampleRate));
    const float glideStep = glideSamples > 0 ? std::pow(v.glideRatio, 1.0f / static_cast<float>(glideSamples)) : 1.0f;
    const float percStep = std::exp(-dt / std::max(v.decay, 0.0001f));
    const float fmStep = v.fmDecay > 0.0f ? std::exp(-dt / v.fmDecay) : 1.0f;
    const bool sweep = v.filter != FilterType::None && v.cutoffEnd > 0.0f && !drone && gate > 0.0f;
    const long long tremoloCycles = drone && v.tremoloRate > 0.0f ? SnapCycles(v.tremoloRate, t) : 0;
    const float driveNorm = v.drive > 0.0f ? 1.0f / std::tanh(v.drive) : 1.0f;
    // Local copies: the output samples are floats too, so the compiler would otherwise read these
    // again after every store.
    const float vibratoDepth = v.vibratoDepth, vibratoRate = v.vibratoRate, fmIndex = v.fmIndex, fmRatio = v.fmRatio;
    const float drive = v.drive, decay = v.decay, sustain = v.sustain, tremoloDepth = v.tremoloDepth;
    const float tremoloRate = v.tremoloRate, cutoff = v.cutoff, cutoffEnd = v.cutoffEnd, q = v.q;
    const int crush = v.crush;
    const FilterType filterType = v.filter;
    const bool percussive = v.percussive;
    const long long loopLen = t.loopLen;
    const double invLoop = t.loopLen > 0 ? 1.0 / t.loopLen : 0.0;

    Svf filter;
    if (filterType != FilterType::None) filter.Set(cutoff, q, t.sampleRate);

    // A drone starts at the buffer's first sample and counts its phases in whole steps.
    long long tremoloCount = 0;
    int loopIndex = 0;
    float f = 1.0f;  // pitch factor: glide and vibrato
    float level = 0.0f, percLevel = 1.0f, gateLevel = 0.0f, fmLevel = 1.0f;
    float vibPhase = 0.0f, tremPhase = 0.0f, modPhase = 0.0f, held = 0.0f;
    float pitch[kBlock], mod[kBlock], sig[kBlock];
    for (int k0 = 0; k0 < total; k0 += kBlock) {
        const int idx0 = startIndex + k0;
        const int n = std::min({kBlock, total - k0, t.len - idx0});
        if (n <= 0) break;

        for (int i = 0; i < n; ++i) {
            float pf = f;
            if (k0 + i < glideSamples) f *= glideStep;
            if (vibratoDepth != 0.0f && !drone) {
                pf *= 1.0f + vibratoDepth * 0.0577623f * Sine(sine, vibPhase);
                vibPhase = Advance(vibPhase, vibratoRate * dt);
            }
            pitch[i] = pf;
            sig[i] = 0.0f;
            mod[i] = 0.0f;
        }
        if (wave == Wave::Noise) {
            for (int i = 0; i < n; ++i) {
                std::uint32_t at = drone ? static_cast<std::uint32_t>(loopIndex) : static_cast<std::uint32_t>(k0 + i);
                sig[i] = Noise(seed, at);
                if (drone && ++loopIndex == t.loopLen) loopIndex = 0;
            }
        } else {
            if (fmIndex != 0.0f) {
                for (int i = 0; i < n; ++i) {
                    // The index is in radians, as FM tables give it; the phase here is in cycles.
                    mod[i] = fmIndex * fmLevel * Sine(sine, modPhase) * (1.0f / kTwoPi);
                    modPhase = Advance(modPhase, pitch[i] * freqs[0] * fmRatio * dt);
                    fmLevel *= fmStep;
                }
            }
            for (int u = 0; u < partials; ++u) {
                auto add = [&](auto fn) {
                    fn(sig, n, pitch, mod, partial[u], dt, sine, harmonics, harmonicNumbers, harmonicCount, phase[u],
                       drone, droneCount[u], cycles[u], loopLen, invLoop, offset[u]);
                };
                switch (wave) {
                    case Wave::Sine: add(AddPartial<Wave::Sine>); break;
                    case Wave::Triangle: add(AddPartial<Wave::Triangle>); break;
                    case Wave::Saw: add(AddPartial<Wave::Saw>); break;
                    case Wave::Square: add(AddPartial<Wave::Square>); break;
                    case Wave::Noise: break;
                }
            }
        }

        for (int i = 0; i < n; ++i) {
            const int k = k0 + i;
            const float time = static_cast<float>(k) * dt;
            float s = sig[i];
            if (crush > 1) {
                if (k % crush == 0) held = s;
                s = held;
            }
            if (filterType != FilterType::None) {
                if (sweep && (k & 31) == 0) {
                    float x = time < gate ? time / gate : 1.0f;
                    filter.Set(cutoff * std::pow(cutoffEnd / cutoff, x), q, t.sampleRate);
                }
                s = filter.Run(s, filterType);
            }
            if (drive > 0.0f) s = std::tanh(s * drive) * driveNorm;

            if (drone) {
                level = 1.0f;
            } else if (k < gateSamples) {
                if (time < attack) {
                    level = time / attack;
                } else if (percussive) {
                    level = percLevel *= percStep;
                    // Nothing audible is left of a struck note (-60 dB, far below the rest of
                    // the mix): skip the rest of it.
                    if (level < 1e-3f) return;
                } else if (time < attack + decay) {
                    level = 1.0f - (1.0f - sustain) * (time - attack) / decay;
                } else {
                    level = sustain;
                }
                gateLevel = level;
            } else {
                float r = 1.0f - (time - static_cast<float>(gateSamples) * dt) / release;
                level = r > 0.0f ? gateLevel * r * r : 0.0f;
            }
            float amp = level;
            if (tremoloDepth > 0.0f) {
                float tp = tremPhase;
                if (drone) {
                    tp = static_cast<float>(static_cast<double>(tremoloCount) * invLoop);
                    tremoloCount += tremoloCycles;
                    if (tremoloCount >= loopLen) tremoloCount -= loopLen;
                } else {
                    tremPhase = Advance(tremPhase, tremoloRate * dt);
                }
                amp *= 1.0f - tremoloDepth * 0.5f * (1.0f - Sine(sine, tp + 0.25f));
            }
            const int idx = idx0 + i;
            if (idx >= 0) out[idx] += s * amp * gain;
        }
    }
}

float NoteEnd(const Instrument& v, const Note& n) { return n.start + n.gate + std::max(v.release, 0.002f); }

}  // namespace

int ClipSamples(const Recipe& recipe, int sampleRate) {
    float length = recipe.length;
    if (!recipe.loop)
        for (const Instrument& v : recipe.voices)
            for (const Note& n : v.notes) length = std::max(length, NoteEnd(v, n));
    // A recipe read by ParseRecipe stays far below this; one built by hand is held to it too.
    length = length > 0.0f ? std::min(length, 2.0f * kMaxClipSeconds) : 0.0f;
    return std::max(1, static_cast<int>(std::nearbyint(length * static_cast<float>(sampleRate))));
}

std::vector<std::int16_t> Render(const Recipe& recipe, int sampleRate) {
    const float rate = static_cast<float>(sampleRate);
    const int clipLen = ClipSamples(recipe, sampleRate);
    // A loop is rendered twice over and its second half kept: tails, echoes and filter states
    // of the first pass run on into the second, exactly as they would from one loop into the next.
    const int passes = recipe.loop ? 2 : 1;
    std::vector<float> buf(static_cast<size_t>(clipLen) * passes, 0.0f);
    Target target{buf.data(), static_cast<int>(buf.size()), recipe.loop ? clipLen : 0, sampleRate};

    // Echoes of first-pass notes reach into the kept half too.
    const bool echo = recipe.echoTime > 0.0f && recipe.echoMix > 0.0f;
    const float echoTail = echo ? recipe.echoTime * 10.0f : 0.0f;
    for (size_t vi = 0; vi < recipe.voices.size(); ++vi) {
        const Instrument& v = recipe.voices[vi];
        const std::uint32_t voiceSeed = recipe.seed * 0x01000193u + static_cast<std::uint32_t>(vi) * 0x9E3779B9u;
        if (v.drone && recipe.loop) {
            RenderNote(v, &v.freq, 1, 0, 0.0f, voiceSeed, target);
            continue;
        }
        for (size_t ni = 0; ni < v.notes.size();) {
            // Notes struck together with the same length form one chord.
            const Note& n = v.notes[ni];
            std::vector<float> chord;
            size_t next = ni;
            while (next < v.notes.size() && v.notes[next].start == n.start && v.notes[next].gate == n.gate)
                chord.push_back(v.notes[next++].freq);
            for (int pass = 0; pass < passes; ++pass) {
                // In the first pass only the tails that reach into the kept half matter.
                if (passes == 2 && pass == 0 && (NoteEnd(v, n) + echoTail) * rate < static_cast<float>(clipLen))
                    continue;
                int start = static_cast<int>(std::nearbyint(n.start * rate)) + pass * clipLen;
                RenderNote(v, chord.data(), static_cast<int>(chord.size()), start, n.gate,
                           voiceSeed + static_cast<std::uint32_t>(ni) * 0x85EBCA6Bu, target);
            }
            ni = next;
        }
    }

    // The whole-clip effects need only warm up before the kept half of a loop: the filters
    // forget within a fraction of a second, the echo within its tail.
    const size_t from =
        recipe.loop ? static_cast<size_t>(std::max(0.0f, static_cast<float>(clipLen) - std::max(0.5f, echoTail) * rate))
                    : 0;
    if (recipe.lowpass > 0.0f) {
        Svf lp;
        lp.Set(recipe.lowpass, 0.707f, sampleRate);
        for (size_t i = from; i < buf.size(); ++i) buf[i] = lp.Run(buf[i], FilterType::Lowpass);
    }
    if (echo) {
        const size_t d = static_cast<size_t>(std::max(1.0f, recipe.echoTime * rate));
        std::vector<float> wet(buf.size(), 0.0f);
        for (size_t i = from + d; i < buf.size(); ++i) wet[i] = buf[i - d] + recipe.echoFeedback * wet[i - d];
        for (size_t i = from; i < buf.size(); ++i) buf[i] += recipe.echoMix * wet[i];
    }
    {
        // No offset: saturation and noise can leave a little.
        float x1 = 0.0f, y1 = 0.0f;
        for (size_t i = from; i < buf.size(); ++i) {
            float y = buf[i] - x1 + 0.9985f * y1;
            x1 = buf[i];
            y1 = y;
            buf[i] = y;
        }
    }

    std::vector<float> out(buf.end() - clipLen, buf.end());
    if (!recipe.loop) {
        // Start and end at silence whatever the recipe does.
        const int fadeIn = std::min(clipLen, 32);
        const int fadeOut = std::min(clipLen, static_cast<int>(0.005f * rate));
        for (int i = 0; i < fadeIn; ++i)
            out[static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(fadeIn);
        for (int i = 0; i < fadeOut; ++i)
            out[static_cast<size_t>(clipLen - 1 - i)] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
    float loudest = 0.0f;
    for (float s : out) loudest = std::max(loudest, std::fabs(s));
    const float scale = loudest > 0.0f ? std::clamp(recipe.peak, 0.0f, 1.0f) * 32767.0f / loudest : 0.0f;
    std::vector<std::int16_t> pcm(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        // Whatever a recipe does, no sample is out of the 16-bit range or not a number.
        const float v = std::nearbyint(out[i] * scale);
        pcm[i] = static_cast<std::int16_t>(v >= -32767.0f && v <= 32767.0f ? v
                                                                           : (v > 0.0f   ? 32767.0f
                                                                              : v < 0.0f ? -32767.0f
                                                                                         : 0.0f));
    }
    return pcm;
}

}  // namespace engine::synth

// The synthesiser: recipe reading, and the properties every sound of the game must have.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace engine::synth;

namespace {

std::string RecipeText(const std::string& name) {
    std::ifstream in(AudioLibrary::Directory() + "/" + name + ".snd");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Step(const std::vector<std::int16_t>& s, size_t i, size_t j) { return std::abs(int(s[i]) - int(s[j])); }

}  // namespace

TEST(SynthRecipe, NoteNamesGiveEqualTemperedPitches) {
    struct Case {
        const char* name;
        float hz;
    } cases[] = {{"A4", 440.0f},    {"A5", 880.0f},   {"C4", 261.626f}, {"C#4", 277.183f},
                 {"Bb2", 116.541f}, {"E6", 1318.51f}, {"A0", 27.5f}};
    for (const Case& c : cases) EXPECT_NEAR(NoteFrequency(c.name), c.hz, c.hz * 1e-4f) << c.name;
    for (const char* bad : {"H4", "A", "a4", "A#", "C10", "440"}) EXPECT_EQ(NoteFrequency(bad), 0.0f) << bad;
}

TEST(SynthRecipe, MelodiesFollowTheTempoWithChordsRestsAndRepeats) {
    Recipe r = ParseRecipe(
        "tempo 120   # half a second a beat\n"
        "voice\n"
        "  step 0.5\n"
        "  hold 0.5\n"
        "  notes A4 r C4+E4:2 |\n"
        "  notes x2 A3:1\n",
        nullptr);
    ASSERT_EQ(r.voices.size(), 1u);
    const std::vector<Note>& n = r.voices[0].notes;
    // A4 at 0; a rest; C4 and E4 together at 0.5 s for two beats; then A3 twice, a beat each.
    struct Expect {
        float start, gate, hz;
    } expected[] = {{0.0f, 0.125f, 440.0f}, {0.5f, 0.5f, 261.626f}, {0.5f, 0.5f, 329.628f}};
    ASSERT_EQ(n.size(), 5u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(n[i].start, expected[i].start) << i;
        EXPECT_FLOAT_EQ(n[i].gate, expected[i].gate) << i;
        EXPECT_NEAR(n[i].freq, expected[i].hz, 0.01f) << i;
    }
    EXPECT_NEAR(n[3].freq, 220.0f, 0.01f);
    EXPECT_FLOAT_EQ(n[3].start, 1.5f);
    EXPECT_FLOAT_EQ(n[4].start, 2.0f);
}

TEST(SynthRecipe, ProblemsAreReportedByLineAndSkipped) {
    std::vector<std::string> errors;
    Recipe r = ParseRecipe(
        "peak 0.5\n"
        "wobble 3\n"  // 2: unknown clip key
        "voice\n"
        "  wave sine\n"
        "  gain loud\n"         // 5: not a number
        "  filter notch 300\n"  // 6: unknown filter
        "  at 0.1\n"            // 7: missing the gate
        "  at 0.1 0.2\n",
        &errors);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0].rfind("line 2:", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("line 5:", 0), 0u) << errors[1];
    EXPECT_EQ(errors[2].rfind("line 6:", 0), 0u) << errors[2];
    EXPECT_EQ(errors[3].rfind("line 7:", 0), 0u) << errors[3];
    EXPECT_FLOAT_EQ(r.peak, 0.5f);
    ASSERT_EQ(r.voices.size(), 1u);
    EXPECT_FLOAT_EQ(r.voices[0].gain, 1.0f);
    EXPECT_EQ(r.voices[0].filter, FilterType::None);
    ASSERT_EQ(r.voices[0].notes.size(), 1u);
}

// Every sound the game plays is there under its name.
TEST(AudioLibrary, HasEverySoundTheGameAsksFor) {
    for (const char* name : {"click_1", "click_2", "coin", "fuel", "repair", "explosion", "explosion_1", "explosion_2",
                             "explosion_3", "ad_finished", "hit_bird", "hit_balloon", "hit_metal", "hit_rock",
                             "hit_alien", "cloud", "black_hole", "engine_loop", "music"}) {
        AudioClip* clip = AudioLibrary::Get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_GT(clip->length(), 0.03f) << name;
        EXPECT_EQ(AudioLibrary::Get(name), clip) << "rendered once, then kept";
    }
    EXPECT_EQ(AudioLibrary::Get("no_such_sound"), nullptr);
    AudioClip* music = AudioLibrary::Get("music");
    EXPECT_GE(music->length(), 20.0f);
    EXPECT_LE(music->length(), 40.0f);
    EXPECT_LT(AudioLibrary::Get("click_2")->length(), 0.2f);
}

// For every recipe: reads cleanly, renders the same twice, never clips, and meets its ends
// without a click (silence at both ends of a one-shot; a loop's last sample flows into its first).
TEST(Synth, EveryRecipeIsCleanDeterministicAndFreeOfClicks) {
    std::vector<std::string> names = AudioLibrary::Names();
    ASSERT_GE(names.size(), 19u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::vector<std::string> errors;
        Recipe recipe = ParseRecipe(RecipeText(name), &errors);
        EXPECT_TRUE(errors.empty()) << errors.front();
        const int rate = recipe.rate > 0 ? recipe.rate : kSampleRate;
        std::vector<std::int16_t> a = Render(recipe, rate);
        ASSERT_GT(a.size(), 100u);
        EXPECT_EQ(static_cast<int>(a.size()), ClipSamples(recipe, rate)) << "the length known before rendering";
        AudioClip* clip = AudioLibrary::Get(name);
        EXPECT_EQ(clip->sampleCount, ClipSamples(recipe, rate));
        EXPECT_EQ(a, AudioLibrary::Samples(*clip)) << "not the same samples twice";

        int loudest = 0;
        for (std::int16_t s : a) loudest = std::max(loudest, std::abs(int(s)));
        EXPECT_NEAR(loudest, recipe.peak * 32767.0f, 2.0f);
        EXPECT_LT(loudest, 32767) << "clipped";

        std::vector<int> steps;
        for (size_t i = 1; i < a.size(); ++i) steps.push_back(Step(a, i, i - 1));
        std::sort(steps.begin(), steps.end());
        const int typical = steps[steps.size() * 999 / 1000];
        if (recipe.loop) {
            EXPECT_LE(Step(a, a.size() - 1, 0), typical) << "the loop seam jumps";
        } else {
            EXPECT_EQ(a.front(), 0);
            EXPECT_LE(std::abs(int(a.back())), 16);
            EXPECT_LE(std::abs(int(a[1])), 2048) << "starts with a jump";
        }
    }
}

// A loop whose voices carry on past its end: the seam stays as smooth as the rest, even for
// notes whose tails run over the end and a drone pitch that does not fit the length.
TEST(Synth, LoopsWrapTailsAndDronesRoundTheSeam) {
    Recipe r = ParseRecipe(
        "loop\nlength 1\necho 0.13 0.4 0.3\n"
        "voice\n wave saw\n freq 97.3\n drone\n filter lowpass 700\n"
        "voice\n wave triangle\n adsr 0.01 0.1 0.7 0.4\n freq 523\n at 0.8 0.19\n",
        nullptr);
    std::vector<std::int16_t> s = Render(r, kSampleRate);
    ASSERT_EQ(s.size(), size_t(kSampleRate));
    int largest = 0;
    for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, Step(s, i, i - 1));
    EXPECT_LE(Step(s, s.size() - 1, 0), largest / 2);
    // The note's release, struck at 0.8 s, sounds at the start of the loop.
    Recipe noteOnly = r;
    noteOnly.voices.erase(noteOnly.voices.begin());
    std::vector<std::int16_t> tail = Render(noteOnly, kSampleRate);
    int early = 0;
    for (size_t i = 0; i < size_t(kSampleRate / 10); ++i) early = std::max(early, std::abs(int(tail[i])));
    EXPECT_GT(early, 1000);
}

// Synthesis draws none of the game's random numbers: a flight stays the same whenever the
// sounds happen to be rendered.
TEST(Synth, LeavesTheGamesRandomNumbersAlone) {
    Random::InitState(99);
    float first = Random::value();
    Random::InitState(99);
    Recipe r = ParseRecipe("voice\n wave noise\n at 0 0.2\n", nullptr);
    std::vector<std::int16_t> pcm = Render(r, kSampleRate);
    ASSERT_FALSE(pcm.empty());
    EXPECT_EQ(Random::value(), first);
}

// Values far outside what a sound can use are refused on their line, so the synthesiser never
// overflows a sample count or a phase, and no recipe can ask for a clip of gigabytes.
TEST(SynthRecipe, ValuesOutOfRangeAreRefusedWithTheirLine) {
    struct Case {
        const char* what;
        const char* text;
        const char* error;  // the start of the one error
    } cases[] = {
        {"a step of 222,000 beats", "voice\nstep 222E3\nnotes E3\n", "line 2: value 222000 out of range"},
        {"an hour-long clip", "length 3600\nvoice\nat 0 0.1\n", "line 1: value 3600 out of range (0 to 120)"},
        {"a note past the longest clip", "voice\nat 100 30\n", "line 2: value 30 out of range"},
        {"notes that end past it", "tempo 60\nvoice\nstep 100\nnotes A4 A4\n", "line 4: a note ends past 120 seconds"},
        {"an echo that never dies", "echo 0.1 1.5 0.5\n", "line 1: value 1.5 out of range (0 to 0.95)"},
        {"a glide to nowhere", "voice\nglide 1e30 1\n", "line 2: value 1e+30 out of range"},
        {"an endless release", "voice\nadsr 0 0 1 1e9\n", "line 2: value 1e+09 out of range"},
        {"a pitch above hearing", "voice\nfreq 3e38\n", "line 2: value 3e+38 out of range"},
        {"a million repeats", "voice\nnotes x1000000 A4:0.001\n", "line 2: bad repeat"},
        {"a huge FM index", "voice\nfm 1 1e20\n", "line 2: value 1e+20 out of range"},
        {"a filter sweep past every pitch", "voice\nfilter lowpass 100 1 1e12\n", "line 2: value 1e+12 out of range"},
        {"a crush of two billion", "voice\ncrush 2000000000\n", "line 2: bad values for 'crush'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> errors;
        Recipe r = ParseRecipe(c.text, &errors);
        EXPECT_EQ(errors.size(), 1u);
        if (!errors.empty()) {
            EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        }
        EXPECT_LE(ClipSamples(r, 8000), static_cast<int>(2 * kMaxClipSeconds) * 8000);
    }
}

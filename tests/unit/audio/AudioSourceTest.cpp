// AudioSource on the engine clock: the same answers with or without a sound device.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

std::vector<std::int16_t> Pcm(float seconds) {
    return std::vector<std::int16_t>(static_cast<size_t>(seconds * 44100), 100);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        source = &GameObject::Create("speaker").AddComponent<AudioSource>();
    }
    void TearDown() override { World::Reset(); }
    void At(float t) { Time::time = t; }

    AudioClip second{"one_second", 44100, Pcm(1.0f)};
    AudioClip quarter{"quarter", 44100, Pcm(0.25f)};
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, RunsWithoutADeviceUnderTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(AudioSystem::Init());
    EXPECT_FALSE(AudioSystem::deviceOpen());
    source->clip = &second;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    AudioSystem::Shutdown();
}

// Each row is a little script of operations at clock times, and what isPlaying answers after it.
TEST_F(AudioSourceTest, PlayPauseUnPauseAndStopFollowTheClock) {
    struct Step {
        float time;
        std::function<void(AudioSource&)> op;  // null: only the clock moves
        bool playing;
    };
    auto play = [](AudioSource& s) { s.Play(); };
    auto pause = [](AudioSource& s) { s.Pause(); };
    auto unpause = [](AudioSource& s) { s.UnPause(); };
    auto stop = [](AudioSource& s) { s.Stop(); };
    struct Case {
        const char* what;
        bool loop;
        std::vector<Step> steps;
    } cases[] = {
        {"plays for its length",
         false,
         {{0, nullptr, false}, {1, play, true}, {1.99f, nullptr, true}, {2.01f, nullptr, false}}},
        {"a loop goes on", true, {{0, play, true}, {1.5f, nullptr, true}, {500, nullptr, true}, {500, stop, false}}},
        {"a pause keeps the position",
         false,
         {{0, play, true},
          {0.6f, pause, false},
          {9, nullptr, false},
          {10, unpause, true},
          {10.35f, nullptr, true},
          {10.45f, nullptr, false}}},
        {"pausing twice changes nothing",
         false,
         {{0, play, true},
          {0.5f, pause, false},
          {0.7f, pause, false},
          {3, unpause, true},
          {3.45f, nullptr, true},
          {3.55f, nullptr, false}}},
        {"unpause without a pause is nothing",
         false,
         {{0, play, true}, {0.5f, unpause, true}, {1.01f, nullptr, false}}},
        {"stop, then play starts over",
         false,
         {{0, play, true},
          {0.8f, stop, false},
          {0.9f, unpause, false},
          {1, play, true},
          {1.9f, nullptr, true},
          {2.01f, nullptr, false}}},
        {"play restarts", false, {{0, play, true}, {0.9f, play, true}, {1.5f, nullptr, true}, {1.91f, nullptr, false}}},
        {"play while paused plays from the start",
         false,
         {{0, play, true}, {0.9f, pause, false}, {2, play, true}, {2.95f, nullptr, true}, {3.01f, nullptr, false}}},
        {"a stopped loop stays stopped", true, {{0, play, true}, {2, stop, false}, {5, nullptr, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source->Stop();
        source->clip = &second;
        source->loop = c.loop;
        for (const Step& s : c.steps) {
            At(s.time);
            if (s.op) s.op(*source);
            EXPECT_EQ(source->isPlaying(), s.playing) << "at " << s.time;
        }
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheOwnClip) {
    source->clip = &second;
    source->loop = true;
    At(0);
    source->Play();
    source->PlayOneShot(&quarter);
    source->PlayOneShot(&quarter);
    source->PlayOneShot(&second, 0.5f);
    EXPECT_EQ(source->voiceCount(), 4);
    At(0.3f);
    EXPECT_EQ(source->voiceCount(), 2) << "the short ones are over, the loop and the long one go on";
    source->Play();  // the own clip starts over; a one-shot is not cut by it
    EXPECT_EQ(source->voiceCount(), 2);
    At(1.1f);
    EXPECT_EQ(source->voiceCount(), 1);
    source->Stop();
    EXPECT_EQ(source->voiceCount(), 0);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TimeIsThePositionInTheOwnClip) {
    source->clip = &second;
    source->loop = true;
    At(2);
    EXPECT_EQ(source->time(), 0.0f);
    source->Play();
    source->PlayOneShot(&quarter);
    At(4.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.25f) << "a loop wraps";
    source->Pause();
    At(9);
    EXPECT_FLOAT_EQ(source->time(), 0.25f) << "paused, it holds";
    source->Stop();
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsPauseAndStopWithTheSource) {
    At(0);
    source->PlayOneShot(&second);
    EXPECT_TRUE(source->isPlaying()) << "a one-shot counts as playing";
    At(0.5f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    At(4);
    source->UnPause();
    At(4.45f);
    EXPECT_TRUE(source->isPlaying());
    At(4.55f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NothingToPlayIsNotPlaying) {
    AudioClip empty;
    At(0);
    source->Play();  // no clip
    source->PlayOneShot(nullptr);
    source->PlayOneShot(&empty);
    source->clip = &empty;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->voiceCount(), 0);
}

TEST_F(AudioSourceTest, DeactivatingOrDisablingStopsAndPlayOnAwakeStartsAgain) {
    source->clip = &second;
    source->loop = true;
    At(0);
    source->Play();
    source->PlayOneShot(&second);
    source->gameObject().SetActive(false);
    EXPECT_EQ(source->voiceCount(), 0);
    source->gameObject().SetActive(true);
    EXPECT_FALSE(source->isPlaying()) << "without playOnAwake nothing starts by itself";

    source->playOnAwake = true;
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectIsBuilt) {
    ObjectTemplate tpl{"hum", [this](GameObject& o) {
                           auto& s = o.AddComponent<AudioSource>();
                           s.clip = &second;
                           s.loop = true;
                           s.playOnAwake = true;
                       }};
    GameObject& hum = World::Instantiate(tpl);
    EXPECT_TRUE(hum.GetComponent<AudioSource>()->isPlaying());
    ObjectTemplate quiet{"quiet", [this](GameObject& o) { o.AddComponent<AudioSource>().clip = &second; }};
    EXPECT_FALSE(World::Instantiate(quiet).GetComponent<AudioSource>()->isPlaying());
}

// With a device (SDL's disk driver, which writes the mix to a file), the mixer follows the
// source: one channel per sound, paused, resumed, stopped and turned down with it.
// The summed volume of the channels that are playing now, whichever channels the mixer picked.
int PlayingVolume() {
    int sum = 0;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) sum += Mix_Volume(c, -1);
    return sum;
}

// Opens SDL's disk driver for the length of a test.
struct DiskDevice {
    const std::string file = ::testing::TempDir() + "skyward-audio-" + std::to_string(::getpid()) + ".raw";
    bool open = false;
    DiskDevice() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        open = AudioSystem::Init();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~DiskDevice() { Close(); }
    void Close() {
        AudioSystem::Shutdown();
        std::remove(file.c_str());
    }
};

TEST_F(AudioSourceTest, TheMixerFollowsTheSourceWhenADeviceIsOpen) {
    // Clips outlive the device, as the library's do: the mixer keeps its copy until it closes.
    AudioClip long1{"long1", 44100, Pcm(60.0f)}, long2{"long2", 44100, Pcm(60.0f)};
    DiskDevice device;
    if (!device.open) GTEST_SKIP() << "no disk audio driver here";

    At(0);
    source->clip = &long1;
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
    source->PlayOneShot(&long2);
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(PlayingVolume(), 2 * 64);
    source->volume = 0.25f;
    source->Update();
    EXPECT_EQ(PlayingVolume(), 2 * 32);
    source->Pause();
    EXPECT_EQ(Mix_Paused(-1), 2);
    source->UnPause();
    EXPECT_EQ(Mix_Paused(-1), 0);
    source->volume = 1.0f;
    source->PlayOneShot(&long2, 0.5f);  // a new sound brings the others to the new volume as well
    EXPECT_EQ(Mix_Playing(-1), 3);
    EXPECT_EQ(PlayingVolume(), 128 + 128 + 64);
    source->gameObject().SetActive(false);
    EXPECT_EQ(Mix_Playing(-1), 0);
    source->gameObject().SetActive(true);
    source->PlayOneShot(&long2);
    World::Destroy(source->gameObject());
    World::RunFrame(0.0f);
    EXPECT_EQ(Mix_Playing(-1), 0) << "a destroyed object's sounds end with it";
    device.Close();
    EXPECT_FALSE(AudioSystem::deviceOpen());
}

// Samples are made while the game runs: a sound played before its samples are ready counts as
// playing on the clock at once, and the mixer starts it when they come - a loop whenever that
// is, a one-shot only if they come soon enough to still belong to what caused it.
TEST_F(AudioSourceTest, SoundsPlayedBeforeTheirSamplesAreReadyStartWhenTheyCome) {
    // Clips outlive the device, as the library's do: the mixer keeps its copy until it closes.
    std::vector<std::unique_ptr<AudioClip>> clips;
    DiskDevice device;
    if (!device.open) GTEST_SKIP() << "no disk audio driver here";
    auto later = [&](const char* name, float seconds) {
        clips.push_back(std::make_unique<AudioClip>());
        clips.back()->name = name;
        clips.back()->sampleCount = static_cast<int>(seconds * 44100);
        return clips.back().get();
    };
    struct Case {
        const char* what;
        bool loop;
        float readyAt;
        int playingAfter;
    } cases[] = {
        {"a loop, late", true, 3.0f, 1},
        {"a one-shot, soon", false, 0.1f, 1},
        {"a one-shot, too late", false, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source->Stop();
        AudioClip* clip = later("later", 60.0f);
        At(0);
        source->clip = clip;
        source->loop = c.loop;
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        At(c.readyAt / 2);
        source->Update();
        EXPECT_EQ(Mix_Playing(-1), 0) << "nothing to play yet";
        At(c.readyAt);
        clip->SetSamples(Pcm(60.0f));
        source->Update();
        EXPECT_EQ(Mix_Playing(-1), c.playingAfter);
        EXPECT_TRUE(source->isPlaying());
        source->Stop();
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
}

// The real game opens the device on the audio worker, so the menu may start its music before
// the device is there: such sounds start on the mixer once it opens, on the same terms as sounds
// whose samples come late.
TEST_F(AudioSourceTest, SoundsPlayedBeforeTheDeviceOpensStartWhenItDoes) {
    AudioClip long1{"long1", 44100, Pcm(60.0f)};
    struct Case {
        const char* what;
        bool loop;
        float openAt;
        int playingAfter;
    } cases[] = {
        {"a loop, late", true, 3.0f, 1},
        {"a one-shot, soon", false, 0.1f, 1},
        {"a one-shot, too late", false, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(AudioSystem::deviceOpen());
        At(0);
        if (c.loop) {
            source->clip = &long1;
            source->loop = true;
            source->Play();
        } else {
            source->PlayOneShot(&long1);
        }
        At(c.openAt);
        DiskDevice device;
        if (!device.open) GTEST_SKIP() << "no disk audio driver here";
        source->Update();
        EXPECT_EQ(Mix_Playing(-1), c.playingAfter);
        EXPECT_TRUE(source->isPlaying());
        source->Stop();
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
}

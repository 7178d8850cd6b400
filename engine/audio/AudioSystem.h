#pragma once
// The sound device. Sources keep their own state on the engine clock (engine::Time), so the game
// sees the same thing whether or not a device is open; the device only makes it audible.
//
// Init opens SDL_mixer. Without a device, or with SDL_AUDIODRIVER=dummy, the game runs silently.
// The real game has AudioLibrary::Prepare call Init on its worker once the platform is up, and
// calls Shutdown before SDL quits; the scripted driver never opens a device, so it never makes a
// sample.
#include <atomic>
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSystem {
public:
    // Opens the device unless the driver asks for silence. Answers whether a device is open. A
    // clip whose samples are not ready yet does not start.
    static bool Init();
    static void Shutdown();
    static bool deviceOpen() { return open_.load(std::memory_order_acquire); }

    // A voice on a free mixer channel. `channel` is -1 when nothing is heard (silent, or every
    // channel busy); the ticket tells whether the channel still carries this voice.
    struct Channel {
        int channel = -1;
        std::uint64_t ticket = 0;
    };
    static Channel Start(AudioClip* clip, bool loop, float volume);
    static void Halt(const Channel& c);
    static void Pause(const Channel& c);
    static void Resume(const Channel& c);
    static void SetVolume(const Channel& c, float volume);

    static constexpr int kChannels = 32;

private:
    static bool Owns(const Channel& c);
    static void* ChunkFor(AudioClip* clip);

    // Set by whichever thread opens the device (the audio worker in the real game); the mixer is
    // used on the main thread only once it reads true.
    static inline std::atomic<bool> open_{false};
    static inline bool subsystem_ = false;
};

}  // namespace engine

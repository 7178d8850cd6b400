/*
 * Turns clips into mixer chunks and plays them on numbered channels, handing each caller a channel
 * paired with a ticket. Start builds or reuses the clip's chunk, plays it and records a fresh
 * ticket for the channel; Halt, Pause, Resume and SetVolume first check that ticket and do nothing
 * if the channel has moved on to another sound. Init has to succeed before Start plays anything,
 * and Shutdown releases the chunks and voids the tickets.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/QuietAlsa.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The ticket last issued for each channel; 0 means none, which is why numbering starts at 1.
std::array<std::uint64_t, AudioSystem::kChannels> g_tickets{};
std::uint64_t g_nextTicket = 1;
std::vector<AudioClip*> g_chunked;  // clips that hold a mixer chunk, freed at shutdown
bool g_reportedBusy = false;

bool DriverWantsSilence() {
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    return driver && std::strcmp(driver, "dummy") == 0;
}

void PutLe(std::vector<Uint8>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<Uint8>(v >> (8 * i)));
}

// The clip as a RIFF WAVE in memory, so the mixer converts it to the device format itself.
std::vector<Uint8> Wave(const AudioClip& clip) {
    std::vector<Uint8> w;
    const std::vector<std::int16_t>& samples = clip.samples();
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    w.reserve(44 + dataBytes);
    for (char c : std::string_view("RIFF")) w.push_back(static_cast<Uint8>(c));
    // The RIFF size leaves out its own first 8 bytes: 1000 samples give 2000 data bytes, 2036 here
    // and 2044 in all.
    PutLe(w, 36 + dataBytes, 4);
    for (char c : std::string_view("WAVEfmt ")) w.push_back(static_cast<Uint8>(c));
    PutLe(w, 16, 4);
    PutLe(w, 1, 2);  // PCM
    PutLe(w, 1, 2);  // mono
    PutLe(w, static_cast<std::uint32_t>(clip.sampleRate), 4);
    PutLe(w, static_cast<std::uint32_t>(clip.sampleRate * 2), 4);
    PutLe(w, 2, 2);
    PutLe(w, 16, 2);
    for (char c : std::string_view("data")) w.push_back(static_cast<Uint8>(c));
    PutLe(w, dataBytes, 4);
    for (std::int16_t s : samples) PutLe(w, static_cast<std::uint16_t>(s), 2);
    return w;
}

int MixVolume(float volume) {
    // Clamped before scaling, so 0.5 gives 64 and anything above 1 gives 128.
    return static_cast<int>(std::nearbyint(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

bool AudioSystem::Init() {
    if (open_) return true;
    if (!DriverWantsSilence()) {
        QuietAlsa::Install();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            LogInfo("audio: no audio subsystem (%s); running silently", SDL_GetError());
        } else {
            subsystem_ = true;
            if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
                LogInfo("audio: no device (%s); running silently", Mix_GetError());
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
                subsystem_ = false;
            } else {
                // Channels exist before open_ turns true, so a thread that sees it set can use all
                // of them.
                Mix_AllocateChannels(kChannels);
                open_ = true;
            }
        }
    }
    return open_;
}

void AudioSystem::Shutdown() {
    // Comes first because the worker may itself be calling Init.
    AudioLibrary::StopPreparing();
    if (open_) {
        // Channels stop before their chunks are freed, and chunks are freed while the mixer is
        // still open.
        Mix_HaltChannel(-1);
        for (AudioClip* clip : g_chunked) {
            Mix_FreeChunk(static_cast<Mix_Chunk*>(clip->chunk));
            // Cleared so that a later Init makes a new chunk instead of reusing a freed one.
            clip->chunk = nullptr;
        }
        g_chunked.clear();
        Mix_CloseAudio();
        open_ = false;
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    g_tickets.fill(0);
}

void* AudioSystem::ChunkFor(AudioClip* clip) {
    if (clip->chunk) return clip->chunk;
    // Still being made: the source starts it once it is ready.
    if (!clip->ready() || clip->samples().empty()) return nullptr;
    std::vector<Uint8> wave = Wave(*clip);
    SDL_RWops* rw = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    // The 1 makes the loader close rw. The chunk holds its own converted samples, so wave may go
    // when this returns.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        LogError("audio: clip '%s' not loaded: %s", clip->name.c_str(), Mix_GetError());
        return nullptr;
    }
    clip->chunk = chunk;
    g_chunked.push_back(clip);
    return chunk;
}

AudioSystem::Channel AudioSystem::Start(AudioClip* clip, bool loop, float volume) {
    if (!open_ || !clip) return {};
    auto* chunk = static_cast<Mix_Chunk*>(ChunkFor(clip));
    if (!chunk) return {};
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        if (!g_reportedBusy) LogInfo("audio: every channel is busy; a sound is dropped");
        g_reportedBusy = true;
        return {};
    }
    // A channel keeps the volume of its previous sound, so it is set on every start.
    Mix_Volume(channel, MixVolume(volume));
    Channel c{channel, g_nextTicket++};
    g_tickets[static_cast<size_t>(channel)] = c.ticket;
    return c;
}

bool AudioSystem::Owns(const Channel& c) {
    // If handle {3, 7} is kept while channel 3 restarts with ticket 8, the comparison fails and
    // the newer sound is left alone.
    return open_ && c.channel >= 0 && c.channel < kChannels && g_tickets[static_cast<size_t>(c.channel)] == c.ticket;
}

void AudioSystem::Halt(const Channel& c) {
    if (!Owns(c)) return;
    Mix_HaltChannel(c.channel);
    // A second Halt with the same handle now does nothing.
    g_tickets[static_cast<size_t>(c.channel)] = 0;
}

void AudioSystem::Pause(const Channel& c) {
    if (Owns(c)) Mix_Pause(c.channel);
}

void AudioSystem::Resume(const Channel& c) {
    if (Owns(c)) Mix_Resume(c.channel);
}

void AudioSystem::SetVolume(const Channel& c, float volume) {
    if (Owns(c)) Mix_Volume(c.channel, MixVolume(volume));
}

}  // namespace engine

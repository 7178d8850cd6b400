#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

namespace {
// A one-shot that could not start on the mixer until later than this after it was played stays
// silent: a sound that late would no longer belong to what caused it. Loops start whenever.
constexpr double kLateStartLimit = 0.25;
}  // namespace

double AudioSource::Now() { return static_cast<double>(Time::time); }

bool AudioSource::Sounding(const Voice& v, double now) const {
    if (v.loop) return true;
    double elapsed = (v.paused ? v.pausedAt : now) - v.startedAt;
    return elapsed < static_cast<double>(v.clip->length());
}

void AudioSource::DropFinished() {
    const double now = Now();
    std::erase_if(voices_, [&](const Voice& v) { return !Sounding(v, now); });
}

void AudioSource::ApplyVolume() {
    appliedVolume_ = volume;
    for (const Voice& v : voices_) AudioSystem::SetVolume(v.channel, volume * v.volumeScale);
}

void AudioSource::Play() {
    DropFinished();
    // The own clip starts over; one-shots go on, and a paused source plays again.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->main) {
            AudioSystem::Halt(it->channel);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    UnPause();
    if (!clip || clip->sampleCount <= 0) return;
    Voice v;
    v.clip = clip;
    v.loop = loop;
    v.main = true;
    v.startedAt = Now();
    if (volume != appliedVolume_) ApplyVolume();
    StartOnDevice(v);
    voices_.push_back(v);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || oneShot->sampleCount <= 0) return;
    DropFinished();
    Voice v;
    v.clip = oneShot;
    v.startedAt = Now();
    v.volumeScale = volumeScale;
    if (volume != appliedVolume_) ApplyVolume();
    StartOnDevice(v);
    voices_.push_back(v);
}

// The device may open after the first sounds (the real game opens it on the audio worker), and
// samples may come after their sound was played: either way the voice waits for both.
bool AudioSource::CanStart(const Voice& v) { return AudioSystem::deviceOpen() && v.clip->ready(); }

void AudioSource::StartOnDevice(Voice& v) {
    v.waiting = !CanStart(v);
    if (!v.waiting) v.channel = AudioSystem::Start(v.clip, v.loop, volume * v.volumeScale);
}

void AudioSource::StartWaiting() {
    const double now = Now();
    for (Voice& v : voices_) {
        if (!v.waiting || v.paused || !CanStart(v)) continue;
        v.waiting = false;
        if (v.loop || now - v.startedAt < kLateStartLimit)
            v.channel = AudioSystem::Start(v.clip, v.loop, volume * v.volumeScale);
    }
}

void AudioSource::Pause() {
    DropFinished();
    const double now = Now();
    for (Voice& v : voices_) {
        if (v.paused) continue;
        v.paused = true;
        v.pausedAt = now;
        AudioSystem::Pause(v.channel);
    }
}

void AudioSource::UnPause() {
    const double now = Now();
    for (Voice& v : voices_) {
        if (!v.paused) continue;
        v.paused = false;
        v.startedAt += now - v.pausedAt;
        AudioSystem::Resume(v.channel);
    }
}

void AudioSource::Stop() {
    for (const Voice& v : voices_) AudioSystem::Halt(v.channel);
    voices_.clear();
}

bool AudioSource::isPlaying() const {
    const double now = Now();
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return !v.paused && Sounding(v, now); });
}

float AudioSource::time() const {
    const double now = Now();
    for (const Voice& v : voices_) {
        if (!v.main || !Sounding(v, now)) continue;
        double elapsed = std::max(0.0, (v.paused ? v.pausedAt : now) - v.startedAt);
        double length = static_cast<double>(v.clip->length());
        return static_cast<float>(v.loop ? std::fmod(elapsed, length) : elapsed);
    }
    return 0.0f;
}

int AudioSource::voiceCount() const {
    const double now = Now();
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return Sounding(v, now); }));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Update() {
    DropFinished();
    StartWaiting();
    if (volume != appliedVolume_) ApplyVolume();
}

void AudioSource::DumpFields(FieldWriter& out) const {
    out.Field("clip", clip ? clip->name : std::string());
    out.Field("loop", loop);
    out.Field("volume", volume);
    out.Field("isPlaying", isPlaying());
}

}  // namespace engine

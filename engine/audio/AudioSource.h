#pragma once
// Plays clips from an object. Play restarts the source's own clip (looping if set); PlayOneShot
// adds a sound that overlaps everything else on the source. Pause, UnPause and Stop act on all
// of the source's sounds. isPlaying is true while any of them sounds and is not paused; a sound
// counts as playing for its clip's length on the engine clock (a loop, until stopped), device
// or not. A source that is disabled, deactivated or destroyed stops.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    SKY_COMPONENT(AudioSource)
    AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnAwake = false;  // plays `clip` whenever the source is enabled
    float volume = 1.0f;       // 0..1; reaches the sounds already playing at the source's next Update

    void Play();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
    // Seconds into the own clip (wrapped for a loop); 0 when it is not sounding.
    float time() const;
    // Sounds started and not yet over (paused ones included).
    int voiceCount() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void DumpFields(FieldWriter& out) const override;

private:
    struct Voice {
        AudioClip* clip = nullptr;
        bool loop = false;
        bool main = false;  // the source's own clip, started by Play
        bool paused = false;
        double startedAt = 0.0;  // engine clock when it began (moved on by pauses)
        double pausedAt = 0.0;
        float volumeScale = 1.0f;
        AudioSystem::Channel channel;
        bool waiting = false;  // not on the mixer yet: no device open, or the clip's samples not ready
    };
    static double Now();
    bool Sounding(const Voice& v, double now) const;
    void DropFinished();
    void ApplyVolume();
    static bool CanStart(const Voice& v);
    void StartOnDevice(Voice& v);
    void StartWaiting();

    std::vector<Voice> voices_;
    float appliedVolume_ = 1.0f;
};

}  // namespace engine

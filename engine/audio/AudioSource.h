#pragma once
// Plays clips from an object. PlayOneShot overlaps on free mixer channels; Play restarts the
// source's own clip (looping if set). Silent, but with the same state, when there is no device.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    SKY_COMPONENT(AudioSource)
    AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1.0f;  // 0..1; a change applies to the playing sound at once

    void Play();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
};

}  // namespace engine

#pragma once
// The background music: one looping source on the service's own object, kept across scenes.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/core/GlobalService.h"

class GLB_Music : public engine::Component, public GlobalService<GLB_Music> {
public:
    SKY_COMPONENT(GLB_Music)

    // The music preference as last read from the options file.
    bool IsEnabled = true;

    void Awake() override;
    void OnDestroy() override;

    bool Music_IsPlaying() const;
    void Music_OnPlay();
    void Music_OnPause();
    void Music_OnUnPause();
    void Music_OnStop();
    void AudioLevel(float level);
    void AudioLevel_Pause() { AudioLevel(0.0f); }
    // Always back to the quiet menu level, not to whatever the volume was before the pause.
    void AudioLevel_UnPause() { AudioLevel(0.05f); }

    void DumpFields(engine::FieldWriter& out) const override;

private:
    engine::AudioSource* _audioSource = nullptr;
};

/*
 * Drives the music's audio source and has the options file rewritten when the music starts or
 * stops. Without a source the playback calls do nothing, though a stop still saves.
 */
#include "game/audio/GLB_Music.h"

#include "engine/core/FieldWriter.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioOptions.h"

void GLB_Music::Awake() {
    // A duplicate leaves before it fetches a source, so its own calls cannot touch any music.
    if (!RegisterAsInstance(this)) return;
    _audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void GLB_Music::OnDestroy() { UnregisterInstance(this); }

bool GLB_Music::Music_IsPlaying() const { return _audioSource && _audioSource->isPlaying(); }

void GLB_Music::Music_OnPlay() {
    if (!_audioSource || _audioSource->isPlaying()) return;
    _audioSource->Play();
    // The save reads Music_IsPlaying, so it has to follow Play.
    AudioOptions::Save();
}

void GLB_Music::Music_OnPause() {
    if (_audioSource) _audioSource->Pause();
}

void GLB_Music::Music_OnUnPause() {
    if (_audioSource) _audioSource->UnPause();
}

void GLB_Music::Music_OnStop() {
    if (_audioSource) _audioSource->Stop();
    // Written even when the music was already stopped.
    AudioOptions::Save();
}

void GLB_Music::AudioLevel(float level) {
    if (_audioSource) _audioSource->volume = level;
}

void GLB_Music::DumpFields(engine::FieldWriter& out) const {
    out.Field("IsEnabled", IsEnabled);
    out.Field("isPlaying", Music_IsPlaying());
    out.Field("volume", _audioSource ? _audioSource->volume : 0.0f);
}

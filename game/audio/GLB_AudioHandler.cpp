#include "game/audio/GLB_AudioHandler.h"

#include "engine/core/FieldWriter.h"
#include "game/audio/AudioOptions.h"

void GLB_AudioHandler::Awake() { RegisterAsInstance(this); }

void GLB_AudioHandler::OnDestroy() { UnregisterInstance(this); }

void GLB_AudioHandler::PlayAudio(engine::AudioClip* clip) {
    // Sounds already playing keep playing when the switch goes off; only new ones are held back.
    if (!AudioEnabled || !_Audio || !clip) return;
    _Audio->PlayOneShot(clip);
}

void GLB_AudioHandler::SetCanVibrate(bool can) {
    CanVibrate = can;
    AudioOptions::Save();
}

void GLB_AudioHandler::DumpFields(engine::FieldWriter& out) const {
    out.Field("AudioEnabled", AudioEnabled);
    out.Field("CanVibrate", CanVibrate);
}

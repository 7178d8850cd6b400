#include "game/audio/AudioOptions.h"

#include "engine/core/Log.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/audio/GLB_Music.h"
#include "game/progression/SLM_Options.h"

namespace AudioOptions {

void Save() {
    const GLB_Music* music = GLB_Music::instance;
    const GLB_AudioHandler* audio = GLB_AudioHandler::instance;
    if (!music || !audio) {
        engine::LogError("SaveOptions: the audio services are missing");
        return;
    }
    // The music flag is whether the music plays right now, not the stored preference.
    SLM_Options::SaveOptions({{music->Music_IsPlaying(), audio->AudioEnabled, audio->CanVibrate, false}});
}

bool Load() {
    GLB_Music* music = GLB_Music::instance;
    GLB_AudioHandler* audio = GLB_AudioHandler::instance;
    SLM_Options::OptionsData data;
    if (!music || !audio || !SLM_Options::LoadOptions(data)) return false;
    // The fourth flag is spare.
    music->IsEnabled = data.stats[0];
    audio->AudioEnabled = data.stats[1];
    audio->CanVibrate = data.stats[2];
    return true;
}

}  // namespace AudioOptions

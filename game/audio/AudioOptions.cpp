#include "game/audio/AudioOptions.h"

#include <vector>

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
    // A file of an earlier version may hold fewer flags: the missing ones keep their values.
    // The fourth flag is spare.
    const std::vector<bool>& flags = data.stats;
    if (flags.size() > 0) music->IsEnabled = flags[0];
    if (flags.size() > 1) audio->AudioEnabled = flags[1];
    if (flags.size() > 2) audio->CanVibrate = flags[2];
    return true;
}

}  // namespace AudioOptions

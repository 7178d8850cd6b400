#include "game/progression/SLM_Options.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/audio/GLB_Music.h"
#include "game/progression/SLM_SaveFile.h"

namespace {
constexpr const char* kFileName = "/options.sav";
constexpr const char* kClassName = "SLM_Options+OptionsData";
constexpr std::size_t kFlagCount = 4;
}  // namespace

void SLM_Options::SaveOptions() {
    const GLB_Music* music = GLB_Music::instance;
    const GLB_AudioHandler* audio = GLB_AudioHandler::instance;
    if (!music || !audio) {
        engine::LogError("SaveOptions: the audio services are missing");
        return;
    }
    // The music flag is whether the music plays right now, not the stored preference.
    OptionsData data{{music->Music_IsPlaying(), audio->AudioEnabled, audio->CanVibrate, false}};
    std::vector<std::int32_t> elements(data.stats.begin(), data.stats.end());
    SLM_SaveFile::Write(kFileName, {kClassName, {{"stats", NrbfElementType::Boolean, elements}}});
}

bool SLM_Options::LoadOptions() {
    GLB_Music* music = GLB_Music::instance;
    GLB_AudioHandler* audio = GLB_AudioHandler::instance;
    if (!music || !audio) return false;
    return SLM_SaveFile::Load(kFileName, kClassName, [&](const NrbfRecord& record) {
        const std::vector<std::int32_t>* stored =
            SLM_SaveFile::ArrayMember(record, "stats", NrbfElementType::Boolean, kFlagCount);
        if (!stored) return false;
        music->IsEnabled = (*stored)[0] != 0;
        audio->AudioEnabled = (*stored)[1] != 0;
        audio->CanVibrate = (*stored)[2] != 0;
        return true;
    });
}

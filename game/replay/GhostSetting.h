#pragma once
// The ghost switch of the main menu, kept in our settings file beside the saves.
#include "engine/platform/SettingsFile.h"

namespace GhostSetting {
inline constexpr const char* kKey = "ghost.enabled";
inline bool Enabled() { return engine::SettingsFile::Instance().GetBool(kKey, true); }
inline void SetEnabled(bool on) {
    engine::SettingsFile& settings = engine::SettingsFile::Instance();
    settings.SetBool(kKey, on);
    settings.Save();
}
}  // namespace GhostSetting

/*
 * Holds no on/off state of its own: each click inverts the stored setting, saves it and redraws
 * the icon to match.
 */
#include "game/replay/GhostSwitch.h"

#include "engine/ui/Image.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/replay/GhostSetting.h"

void GhostSwitch::Start() { Show(GhostSetting::Enabled()); }

void GhostSwitch::OnClick_Ghost() {
    if (GLB_AudioHandler::instance) GLB_AudioHandler::instance->Audio_BtnClick();
    const bool on = !GhostSetting::Enabled();
    GhostSetting::SetEnabled(on);
    Show(on);
}

void GhostSwitch::Show(bool on) {
    // Without an image the setting still changes; only the icon is skipped.
    if (imgGhost) imgGhost->sprite = on ? GhostOn : GhostOff;
}

void GhostSwitch::DumpFields(engine::FieldWriter& w) const { w.Field("enabled", GhostSetting::Enabled()); }

/*
 * Shows a one-at-a-time notice that is built on first use and then reused. Show looks the
 * component up by the serial in serial_, has Make build the canvas, band and text if nothing is
 * found, then switches the object on and restarts its age. Update advances that age and drives the
 * fade through SetAlpha, and once the time is up it deactivates the object without destroying it,
 * so the next Show can wake the same one.
 */
#include "game/progression/SaveNotice.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Palette.h"
#include "game/scenes/kit/UiBuild.h"

namespace {

// Above every canvas of every scene.
constexpr int kSortingOrder = 32000;
// The band's opacity while fully shown; SetAlpha scales it by the fade, so at half fade the band
// is at 0.425 and the text at 0.5.
constexpr float kBandAlpha = 0.85f;

SaveNotice& Make() {
    engine::World::BeginBuild();
    engine::GameObject& canvas = UiBuild::ScreenCanvas(SaveNotice::kObjectName, kSortingOrder);
    engine::World::DontDestroyOnLoad(canvas);
    UiBuild::ImageDef band;
    band.name = "Band";
    band.pos = {0, -12};
    band.size = {1040, 190};
    band.anchor = UiBuild::kTop;
    band.pivot = UiBuild::kTop;
    band.color = Palette::Ink;
    band.raycastTarget = false;
    engine::Image& image = UiBuild::AddImage(canvas.transform(), band);
    UiBuild::TextDef text;
    text.name = "txtSaveNotice";
    text.size = {980, 170};
    text.fontSize = 38.0f;
    text.color = Palette::White;
    engine::Text& label = UiBuild::AddText(image.transform(), text);
    SaveNotice& notice = canvas.AddComponent<SaveNotice>();
    notice.band = &image;
    notice.label = &label;
    engine::World::EndBuild();
    return notice;
}

}  // namespace

void SaveNotice::Show(const std::string& text) {
    // Found again by serial: a faded notice is inactive, and lookups by name skip those.
    SaveNotice* notice = dynamic_cast<SaveNotice*>(engine::World::FindLive(serial_));
    if (!notice) {
        notice = &Make();
        // The serial is the only link to the notice between calls; without storing it every Show
        // would build another one.
        serial_ = notice->lifecycle().serial;
    }
    notice->gameObject().SetActive(true);
    if (notice->label) notice->label->text = text;
    // A notice that has faded out still holds an age past the limit, so without this reset the
    // next Update would hide it again at once. It also gives a notice still on screen its full
    // time for the new text.
    notice->age_ = 0.0f;
    notice->SetAlpha(1.0f);
}

void SaveNotice::Update() {
    // Real time: the notice must go away on a paused screen too.
    age_ += engine::Time::unscaledDeltaTime;
    if (age_ >= kShownSeconds + kFadeSeconds) {
        gameObject().SetActive(false);
        return;
    }
    // Stays at 1 until the fade starts, because the clamp cuts larger values: age 2 gives 4,
    // clamped to 1, while age 5.25 gives 0.75.
    SetAlpha(std::clamp((kShownSeconds + kFadeSeconds - age_) / kFadeSeconds, 0.0f, 1.0f));
}

void SaveNotice::SetAlpha(float alpha) {
    if (band) band->color.a = kBandAlpha * alpha;
    if (label) label->color.a = alpha;
}

void SaveNotice::DumpFields(engine::FieldWriter& w) const {
    w.Field("text", label ? label->text : std::string());
    w.Field("age", age_);
}

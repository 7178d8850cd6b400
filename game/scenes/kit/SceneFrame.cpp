/*
 * Assembles the parts a scene starts with and wires its fade. The overlay's Animator and
 * AS_SceneChanger depend on each other: the changer starts clips through the animator pointer, and
 * an event at the end of the fade-out clip calls the changer back.
 */
#include "game/scenes/kit/SceneFrame.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/Image.h"
#include "game/flight_ui/Canvas_SafeArea.h"
#include "game/menus/AS_SceneChanger.h"
#include "game/scenes/kit/UiBuild.h"

using namespace engine;

namespace SceneFrame {

namespace {

// Above every canvas a scene makes.
constexpr int kFadeCanvasOrder = 1000;
constexpr Color kFadeColour = Palette::Dusk;

// Opacity over the fade, eased at both ends: a fraction of the fade's time, and the opacity.
// clang-format off
constexpr Keyframe kDarkening[] = {
    {0.00f, 0.0f}, {0.25f, 0.12f}, {0.50f, 0.5f}, {0.75f, 0.88f}, {1.00f, 1.0f},
};
// clang-format on

AnimTrack Fade(bool darkening) {
    AnimTrack track{AnimProperty::Alpha, {}};
    // Turns fractions into seconds and, for the clearing fade, flips the opacity. At 0.32 seconds
    // the second key lands at 0.08 s, with 0.12 when darkening and 0.88 when clearing.
    for (const Keyframe& k : kDarkening)
        track.keys.push_back({k.time * kFadeSeconds, darkening ? k.value : 1.0f - k.value});
    return track;
}

}  // namespace

Parts Build(const Def& def) {
    Parts parts;
    parts.camera = &WorldBuild::AddCamera(def.camera);
    parts.ui = AddCanvas(def.canvasName);
    parts.sceneChanger = &AddFadeOverlay();
    return parts;
}

Ui AddCanvas(const std::string& name) {
    engine::GameObject& canvas = UiBuild::ScreenCanvas(name);
    engine::GameObject& area = UiBuild::Stretch("SafeArea", canvas.transform());
    area.AddComponent<Canvas_SafeArea>();
    // The root handed out is the safe area, not the canvas: what is parented to the canvas itself
    // is not kept clear of notches.
    return {&canvas, &area.transform()};
}

AS_SceneChanger& AddFadeOverlay() {
    GameObject& canvas = UiBuild::ScreenCanvas("FadeCanvas", kFadeCanvasOrder);
    GameObject& overlay = UiBuild::Stretch("FadeOverlay", canvas.transform());
    auto& image = overlay.AddComponent<Image>();
    image.color = kFadeColour;
    image.raycastTarget = false;  // buttons under it stay pressable while it fades

    auto& animator = overlay.AddComponent<Animator>();
    // The completion event shares its time with the last key of the darkening track, so the
    // overlay is opaque when the handler runs. The clearing clip has no event.
    animator.clips = {
        AnimClip{AS_SceneChanger::kFadeInClip, kFadeSeconds, false, {Fade(false)}, {}},
        AnimClip{AS_SceneChanger::kFadeOutClip,
                 kFadeSeconds,
                 false,
                 {Fade(true)},
                 {{kFadeSeconds, AS_SceneChanger::kFadeCompleteHandler}}},
    };
    animator.defaultClip = AS_SceneChanger::kFadeInClip;
    animator.transitions = {{AS_SceneChanger::kFadeOutTrigger, AS_SceneChanger::kFadeOutClip}};

    auto& changer = overlay.AddComponent<AS_SceneChanger>();
    changer.animator = &animator;
    // Bound under the same constant that the fade-out event names; with a different name the event
    // would not reach the changer. The lambda holds a reference to a component on the animator's
    // own object.
    animator.BindHandler(AS_SceneChanger::kFadeCompleteHandler, [&changer] { changer.OnFadeComplete(); });
    return changer;
}

void AddKeyboardFocus(GameObject& holder) {
    auto& focus = holder.AddComponent<FocusNavigation>();
    focus.ringColor = Palette::FlameHot;
    focus.outlineColor = Palette::Ink;
}

}  // namespace SceneFrame

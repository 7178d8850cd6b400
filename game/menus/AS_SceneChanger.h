#pragma once
// Every change of scene goes through here: a request starts the full-screen overlay's fade-out,
// and the scene is loaded only when that animation reports its end. The scene keeps running
// (and its buttons stay pressable) during the fade.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

class AS_SceneChanger : public engine::Component {
public:
    SKY_COMPONENT(AS_SceneChanger)

    // The overlay's animator; it takes the trigger "FadeOut".
    engine::Animator* animator = nullptr;

    // Names the scene to load and starts the fade-out. A request during the fade only changes
    // the scene: the last request before the fade's end is the one loaded.
    void FadeToScene(std::int32_t sceneIndex);
    // Bound to the end of the fade-out: loads the requested scene.
    void OnFadeComplete();
    // A scene was asked for: this one is on its way out.
    bool IsLeaving() const { return leaving; }

    void DumpFields(engine::FieldWriter& w) const override;

    static constexpr const char* kFadeOutTrigger = "FadeOut";
    static constexpr const char* kFadeOutClip = "FadeOut";
    static constexpr const char* kFadeInClip = "FadeIn";
    static constexpr const char* kFadeCompleteHandler = "AS_SceneChanger.OnFadeComplete";

private:
    std::int32_t index = 0;
    bool leaving = false;
};

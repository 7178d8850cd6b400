#include "game/menus/AS_SceneChanger.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

void AS_SceneChanger::FadeToScene(std::int32_t sceneIndex) {
    index = sceneIndex;
    leaving = true;
    if (!animator) return;
    // The trigger of a fade already under way is set already: setting it again would start the
    // fade over from a clear screen, so the running fade carries on and loads the new index.
    if (animator->isPlaying() && animator->currentClip() == kFadeOutClip) return;
    if (animator->isPlaying() && animator->currentClip() == kFadeInClip) {
        // The overlay is still clearing: the fade-out takes over from the darkness it has now
        // instead of jumping clear first. The two fades mirror each other, so that darkness is
        // as far from the fade-out's end as the fade-in is from its own. The last tenth still
        // plays, so the scene never loads inside the request and a later one still wins.
        for (const engine::AnimClip& clip : animator->clips)
            if (clip.name == kFadeInClip) {
                const float length = engine::Animator::ClipLength(clip);
                const float left = std::clamp(length - animator->clipTime(), 0.0f, length * 0.9f);
                animator->Play(kFadeOutClip, left);
                return;
            }
    }
    animator->SetTrigger(kFadeOutTrigger);
}

void AS_SceneChanger::OnFadeComplete() { engine::World::LoadScene(index); }

void AS_SceneChanger::DumpFields(engine::FieldWriter& w) const {
    w.Field("index", static_cast<int>(index));
    w.Field("leaving", leaving);
}

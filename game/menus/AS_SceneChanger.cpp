#include "game/menus/AS_SceneChanger.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

void AS_SceneChanger::FadeToScene(std::int32_t sceneIndex) {
    index = sceneIndex;
    leaving = true;
    if (!animator) return;
    // The trigger of a fade already under way is set already: setting it again would start the
    // fade over from a clear screen, so the running fade carries on and loads the new index.
    if (animator->isPlaying() && animator->currentClip() == kFadeOutClip) return;
    animator->SetTrigger(kFadeOutTrigger);
}

void AS_SceneChanger::OnFadeComplete() { engine::World::LoadScene(index); }

void AS_SceneChanger::DumpFields(engine::FieldWriter& w) const {
    w.Field("index", static_cast<int>(index));
    w.Field("leaving", leaving);
}

#include "game/menus/AS_SceneChanger.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

void AS_SceneChanger::FadeToScene(std::int32_t sceneIndex) {
    index = sceneIndex;
    if (animator)
        animator->SetTrigger("FadeOut");
    else
        OnFadeComplete();
}

void AS_SceneChanger::OnFadeComplete() { engine::World::LoadScene(index); }

void AS_SceneChanger::DumpFields(engine::FieldWriter& w) const { w.Field("index", index); }

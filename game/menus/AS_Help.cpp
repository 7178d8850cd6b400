/*
 * Plays a click on both buttons and switches its own object on or off; closing goes through the
 * animator's PopOut trigger, or hides the object at once when no animator is set.
 */
#include "game/menus/AS_Help.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/audio/GLB_AudioHandler.h"

namespace {
void Click() {
    if (GLB_AudioHandler* audio = GLB_AudioHandler::instance) audio->PlayAudio(audio->UIClick_2);
}
}  // namespace

void AS_Help::OnClick_Help() {
    Click();
    gameObject().SetActive(true);
}

void AS_Help::OnClick_HelpOut() {
    Click();
    if (animator)
        animator->SetTrigger("PopOut");
    else
        OnHelpAnimation_Complete();
}

void AS_Help::OnHelpAnimation_Complete() { gameObject().SetActive(false); }

void AS_Help::DumpFields(engine::FieldWriter& w) const { w.Field("shown", gameObject().activeSelf()); }

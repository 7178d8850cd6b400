/*
 * Passes a menu's click and scene change on to the audio handler and the changer, skipping a null
 * one.
 */
#include "game/menus/MenuActions.h"

#include "game/audio/GLB_AudioHandler.h"
#include "game/menus/AS_SceneChanger.h"

namespace MenuActions {

void Click() {
    if (GLB_AudioHandler::instance) GLB_AudioHandler::instance->Audio_BtnClick();
}

void FadeTo(AS_SceneChanger* changer, int scene) {
    if (changer) changer->FadeToScene(scene);
}

}  // namespace MenuActions

/*
 * Fades to the return scene that FlightSession was given with the queued replay.
 */
#include "game/replay/GP_ReplayExit.h"

#include "game/menus/AS_SceneChanger.h"
#include "game/replay/FlightSession.h"

void GP_ReplayExit::OnClick_Exit() {
    if (SceneChanger) SceneChanger->FadeToScene(FlightSession::ReturnScene());
}

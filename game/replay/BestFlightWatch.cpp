/*
 * Shows the watch button only if a best flight exists, and on a click checks again before queueing
 * that flight and fading to the game scene.
 */
#include "game/replay/BestFlightWatch.h"

#include "engine/core/GameObject.h"
#include "game/audio/GLB_AudioHandler.h"
#include "game/core/_Mix.h"
#include "game/menus/AS_SceneChanger.h"
#include "game/replay/FlightRecordFile.h"
#include "game/replay/FlightSession.h"

void BestFlightWatch::Start() {
    if (btnWatch) btnWatch->SetActive(FlightRecordFile::Best() != nullptr);
}

void BestFlightWatch::OnClick_Watch() {
    const FlightRecord* best = FlightRecordFile::Best();
    // Once a scene change is under way, further clicks queue nothing.
    if (!best || !SceneChanger || SceneChanger->IsLeaving()) return;
    if (GLB_AudioHandler::instance) GLB_AudioHandler::instance->Audio_BtnClick();
    FlightSession::QueueReplay(*best, _Mix::scene_MenuRecords);
    SceneChanger->FadeToScene(_Mix::scene_GamePlay);
}

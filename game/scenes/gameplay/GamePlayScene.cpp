#include "game/scenes/gameplay/GamePlayScene.h"

#include "game/replay/FlightSession.h"
#include "game/scenes/gameplay/GamePlayParts.h"
#include "game/scenes/kit/SceneFrame.h"

void SetupGamePlayScene() {
    // Before anything draws a number: the flight's record starts here (or a replay takes over).
    FlightSession::BeginScene();
    GamePlayParts parts;
    BuildFlightCamera(parts);
    parts.sceneChanger = &SceneFrame::AddFadeOverlay();
    BuildScenery(parts);
    BuildGhost();
    BuildRocket(parts);
    BuildInstruments(parts);
    BuildFlightInterface(parts);
    BuildController(parts);
    BuildSky(parts);
    BuildFlightTrack(parts);
    BuildReplayOverlay(parts);
}

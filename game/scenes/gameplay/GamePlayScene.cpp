#include "game/scenes/gameplay/GamePlayScene.h"

#include "game/scenes/gameplay/GamePlayParts.h"
#include "game/scenes/kit/SceneFrame.h"

void SetupGamePlayScene() {
    GamePlayParts parts;
    BuildFlightCamera(parts);
    parts.sceneChanger = &SceneFrame::AddFadeOverlay();
    BuildScenery(parts);
    BuildRocket(parts);
    BuildInstruments(parts);
    BuildFlightInterface(parts);
    BuildController(parts);
    BuildSky(parts);
}

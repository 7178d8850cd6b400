#include "game/scenes/gameplay/GamePlayScene.h"

#include "game/scenes/gameplay/GamePlayParts.h"

void SetupGamePlayScene() {
    GamePlayParts parts;
    BuildFlightCamera(parts);
    BuildScenery(parts);
    BuildRocket(parts);
    BuildInstruments(parts);
    BuildFlightInterface(parts);
    BuildController(parts);
    BuildSky(parts);
}

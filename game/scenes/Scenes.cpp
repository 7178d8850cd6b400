#include "game/scenes/Scenes.h"

#include "engine/core/World.h"
#include "engine/render/SortingLayers.h"
#include "game/core/_Mix.h"
#include "game/scenes/GamePlayScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/PlaceholderScene.h"

void RegisterAllScenes() {
    engine::SortingLayers::Define(
        {"Background", "Planets", "Clouds", "Default", "Bonus", "Enemies", "Player", "Effects"});
    using engine::World;
    World::RegisterScene(_Mix::scene_MenuMain, "MenuMain", [] { SetupMainMenuScene(); });
    World::RegisterScene(_Mix::scene_MenuUpgrade, "MenuUpgrade", [] { SetupPlaceholderScene(1, "Upgrades"); });
    World::RegisterScene(_Mix::scene_MenuStore, "MenuStore", [] { SetupPlaceholderScene(2, "Store"); });
    World::RegisterScene(_Mix::scene_MenuRecords, "MenuRecords", [] { SetupPlaceholderScene(3, "Records"); });
    World::RegisterScene(_Mix::scene_GamePlay, "GamePlay", [] { SetupGamePlayScene(); });
}

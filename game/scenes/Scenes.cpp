/*
 * Defines the sorting layers, then registers each scene's index, name and setup function from one
 * table.
 */
#include "game/scenes/Scenes.h"

#include "engine/core/World.h"
#include "engine/render/SortingLayers.h"
#include "game/core/_Mix.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/gameplay/GamePlayScene.h"
#include "game/scenes/menus/RecordsMenuScene.h"
#include "game/scenes/menus/StoreScene.h"
#include "game/scenes/menus/UpgradeMenuScene.h"

namespace {

struct SceneRow {
    int index;
    const char* name;
    // Passed on as a function and not called here, so registering builds no scene.
    engine::World::SceneSetup setup;
};

}  // namespace

void RegisterAllScenes() {
    // Sprites refer to these layers by text, such as "Player" for the menu's rocket and "Effects"
    // for the radar blip, so a renamed layer must be renamed there too.
    engine::SortingLayers::Define(
        {"Background", "Planets", "Clouds", "Default", "Bonus", "Enemies", "Player", "Effects"});
    // clang-format off
    const SceneRow scenes[] = {
        {_Mix::scene_MenuMain,    "MenuMain",    [] { SetupMainMenuScene(); }},
        {_Mix::scene_MenuUpgrade, "MenuUpgrade", [] { SetupUpgradeMenuScene(); }},
        {_Mix::scene_MenuStore,   "MenuStore",   [] { SetupStoreScene(); }},
        {_Mix::scene_MenuRecords, "MenuRecords", [] { SetupRecordsMenuScene(); }},
        {_Mix::scene_GamePlay,    "GamePlay",    [] { SetupGamePlayScene(); }},
    };
    // clang-format on
    for (const SceneRow& s : scenes) engine::World::RegisterScene(s.index, s.name, s.setup);
}

#include "game/scenes/Scenes.h"

#include "engine/core/World.h"
#include "engine/render/SortingLayers.h"
#include "game/core/_Mix.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/PlaceholderScene.h"
#include "game/scenes/gameplay/GamePlayScene.h"

namespace {

// The ways out of each stand-in menu: the upgrade menu leads to a flight and the store, the
// store back to the upgrades; every stand-in also leads to the main menu.
const PlaceholderScene kUpgrades{
    "Upgrades",
    {{_Mix::scene_GamePlay, "Play"}, {_Mix::scene_MenuStore, "Store"}, {_Mix::scene_MenuMain, "Main menu"}}};
const PlaceholderScene kStore{"Store", {{_Mix::scene_MenuUpgrade, "Upgrades"}, {_Mix::scene_MenuMain, "Main menu"}}};
const PlaceholderScene kRecords{"Records", {{_Mix::scene_MenuMain, "Main menu"}}};

struct SceneRow {
    int index;
    const char* name;
    engine::World::SceneSetup setup;
};

}  // namespace

void RegisterAllScenes() {
    engine::SortingLayers::Define(
        {"Background", "Planets", "Clouds", "Default", "Bonus", "Enemies", "Player", "Effects"});
    // clang-format off
    const SceneRow scenes[] = {
        {_Mix::scene_MenuMain,    "MenuMain",    [] { SetupMainMenuScene(); }},
        {_Mix::scene_MenuUpgrade, "MenuUpgrade", [] { SetupPlaceholderScene(kUpgrades); }},
        {_Mix::scene_MenuStore,   "MenuStore",   [] { SetupPlaceholderScene(kStore); }},
        {_Mix::scene_MenuRecords, "MenuRecords", [] { SetupPlaceholderScene(kRecords); }},
        {_Mix::scene_GamePlay,    "GamePlay",    [] { SetupGamePlayScene(); }},
    };
    // clang-format on
    for (const SceneRow& s : scenes) engine::World::RegisterScene(s.index, s.name, s.setup);
}

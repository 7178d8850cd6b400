// skyward in a browser page: the same game as the desktop window, on a canvas that fills the
// page. The saves are loaded from the browser's storage before the first scene starts, and the
// page drives the frames after main has returned.
#include <SDL.h>

#include <string>

#include "engine/app/App.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/web/Browser.h"
#include "game/app/GameStartup.h"
#include "game/app/LaunchSeed.h"
#include "game/core/_Mix.h"

namespace {
// Where the data folder lives in the page's file system (the mount point of the stored files).
constexpr const char* kDataFolder = "/save";

// The screen stays on while a flight runs (not while it is paused, nor in the menus).
void FollowFlight() {
    engine::Browser::KeepAwake(engine::World::ActiveSceneIndex() == _Mix::scene_GamePlay &&
                               engine::Time::timeScale > 0.0f);
}

void StartWhenSavesAreLoaded() {
    // As on the desktop, the folder is claimed before anything is read from it. A page's lock
    // always succeeds (flock does nothing in its in-memory file system; each tab has its own),
    // so this sweeps leftover temporary files and never refuses: which tab plays was settled by
    // the page's Web Lock before the stored files were loaded.
    std::string error;
    if (engine::DataFiles::ClaimFolder(error) != engine::DataFiles::Claim::Ours) {
        engine::Browser::Fail(("the saved progress is in use: " + error).c_str());
        return;
    }
    engine::Browser::FollowSafeInsets();  // the first scene keeps clear of notches too
    SeedFromEntropy();
    StartGame();
    engine::Browser::SetAfterFrame(FollowFlight);
    engine::App::Run();
}
}  // namespace

int main(int, char**) {
    engine::AppOptions options;
    if (!engine::App::Init(options)) {
        std::string why = std::string("the game could not start: ") + SDL_GetError();
        engine::Browser::Fail(why.c_str());
        return 1;
    }
    engine::Browser::LoadDataFolder(kDataFolder, StartWhenSavesAreLoaded);
    return 0;
}

// skyward: the game in a resizable portrait window.
#include "engine/platform/App.h"
#include "game/app/GameStartup.h"

int main(int, char**) {
    engine::AppOptions options;
    if (!engine::App::Init(options)) return 1;
    StartGame();
    engine::App::Run();
    StopGame();
    engine::App::Shutdown();
    return 0;
}

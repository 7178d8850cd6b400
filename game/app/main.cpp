// skyward: the game in a resizable portrait window.
#include <SDL.h>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/platform/App.h"
#include "engine/platform/DataFiles.h"
#include "game/app/GameStartup.h"
#include "game/app/LaunchSeed.h"
#include "game/core/_Mix.h"
#include "game/replay/FlightRecordFile.h"
#include "game/replay/FlightSession.h"

namespace {

// Said on the terminal and in a message box; then the game ends without touching any file.
void ReportAlreadyRunning() {
    // Short lines: some message boxes do not wrap.
    std::string message = "Skyward is already running.\n\nThe other game is using the saved progress in\n" +
                          engine::DataFiles::Folder() +
                          "\n\nClose it first: two games at once would each save\ntheir own coins and upgrades "
                          "over the other's.";
    std::fprintf(stderr, "skyward: %s\n", message.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Skyward is already running", message.c_str(), nullptr);
}

// A record that cannot be replayed is said so, and nothing starts.
void ReportUnplayable(const std::string& path, const std::string& why) {
    std::string message = "This flight cannot be replayed:\n" + path + "\n\nIt is " + why + ".";
    std::fprintf(stderr, "skyward: %s\n", message.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Skyward", message.c_str(), nullptr);
}

// Said the same way when the folder cannot be used at all (no home, or no lock to be had there).
void ReportCannotSave(const std::string& why) {
    std::string message = "Skyward cannot keep your progress, so it does not start.\n\n" + why +
                          "\n\nFix that folder (or HOME) and start the game again.";
    std::fprintf(stderr, "skyward: %s\n", message.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Skyward cannot save", message.c_str(), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    // `skyward --replay FILE` plays a flight record in the window, then goes on to the main menu;
    // --fullscreen or --windowed start either way, whatever the window was when last closed.
    engine::AppOptions options;
    std::string replayPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--replay" && i + 1 < argc) {
            replayPath = argv[++i];
        } else if (arg == "--fullscreen" || arg == "--windowed") {
            options.fullscreen = arg == "--fullscreen";
        } else {
            std::fprintf(stderr,
                         "skyward: unknown option %s\nusage: skyward [--replay FILE] [--fullscreen | --windowed]\n",
                         arg.c_str());
            return 2;
        }
    }
    std::optional<FlightRecord> replay;
    if (!replayPath.empty()) {
        std::string whyNot;
        replay = FlightRecordFile::ReadFile(replayPath, whyNot);
        if (!replay) {
            ReportUnplayable(replayPath, whyNot);
            return 2;
        }
    }
    // The data folder is ours before anything is read from it or a window opens.
    std::string error;
    switch (engine::DataFiles::ClaimFolder(error)) {
        case engine::DataFiles::Claim::Ours: break;
        case engine::DataFiles::Claim::HeldElsewhere: ReportAlreadyRunning(); return 1;
        case engine::DataFiles::Claim::Unusable: ReportCannotSave(error); return 1;
    }
    if (!engine::App::Init(options)) return 1;
    SeedFromEntropy();
    StartGame();
    if (replay) {
        // The main menu's first frame creates the services; its end loads the replay.
        FlightSession::QueueReplay(std::move(*replay), _Mix::scene_MenuMain);
        engine::World::LoadScene(_Mix::scene_GamePlay);
    }
    engine::App::Run();
    StopGame();
    engine::App::Shutdown();
    return 0;
}

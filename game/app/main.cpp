// skyward: the game in a resizable portrait window.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/WindowIcon.h"
#include "game/app/AssetCheck.h"
#include "game/app/CommandLine.h"
#include "game/app/GameStartup.h"
#include "game/app/LaunchSeed.h"
#include "game/core/_Mix.h"
#include "game/replay/FlightRecordFile.h"
#include "game/replay/FlightSession.h"

#ifndef SKYWARD_VERSION
#define SKYWARD_VERSION "unknown"
#endif

namespace {

// What the program was asked for on its command line.
struct Launch {
    bool help = false;
    bool version = false;
    std::string replayPath;  // a flight record to play in the window, then on to the main menu
    engine::AppOptions app;  // --fullscreen or --windowed start either way, whatever the window was last
};

// One row per option; --help lists them in this order.
std::vector<CommandOption> LaunchOptions(Launch& launch) {
    return {
        {"--help", "", "show this help and exit", [&launch](const std::string&) { launch.help = true; }},
        {"--version", "", "show the version and exit", [&launch](const std::string&) { launch.version = true; }},
        {"--replay", "FILE", "play the flight record FILE, then go on to the main menu",
         [&launch](const std::string& file) { launch.replayPath = file; }},
        {"--fullscreen", "", "start fullscreen, whatever the window was when last closed",
         [&launch](const std::string&) { launch.app.fullscreen = true; }},
        {"--windowed", "", "start in a window, whatever it was when last closed",
         [&launch](const std::string&) { launch.app.fullscreen = false; }},
    };
}

void PrintHelp(const std::vector<CommandOption>& options) {
    std::printf(
        "%s\n"
        "Skyward: a portrait, one-finger arcade game. Steer the rocket with the left and right halves\n"
        "of the window (or Left/A and Right/D); Escape pauses.\n\n"
        "Environment:\n"
        "  SKYWARD_LOG=info       print the informational log lines too\n"
        "  SKYWARD_ASSET_DIR=DIR  read sprites, sounds and fonts from DIR\n"
        "Saves: ~/.local/share/Skyward/Skyward/ ($XDG_DATA_HOME/Skyward/Skyward/ when that is set)\n",
        CommandLineUsage("skyward", options).c_str());
}

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// On a desktop without X11 or Wayland, SDL would fall back to drawing into memory: a game that
// runs invisibly and holds the saves. A chosen SDL_VIDEODRIVER is taken at its word.
bool DisplayAvailable() {
#if defined(__linux__) || defined(__FreeBSD__)
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
#else
    return true;
#endif
}

// Said on the terminal as one line and, where a display can show one, in a message box; some
// boxes do not wrap, so there each clause and each folder has a line of its own.
void Report(const char* title, const std::string& message, const std::string& advice) {
    std::fprintf(stderr, "skyward: %s. %s\n", message.c_str(), advice.c_str());
    std::string boxed;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const bool breakHere =
            (message[i] == ':' || message[i] == ',') && i + 1 < message.size() && message[i + 1] == ' ';
        boxed += message[i];
        if (breakHere) {
            boxed += '\n';
            ++i;
        }
    }
    boxed += ".\n\n" + advice;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, boxed.c_str(), nullptr);
}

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
    engine::SetLogLevelFromEnvironment();
    Launch launch;
    const std::vector<CommandOption> options = LaunchOptions(launch);
    if (std::string problem = ParseCommandLine(options, argc, argv); !problem.empty()) {
        std::fprintf(stderr, "skyward: %s\n%s", problem.c_str(), CommandLineUsage("skyward", options).c_str());
        return 2;
    }
    if (launch.help) {
        PrintHelp(options);
        return 0;
    }
    if (launch.version) {
        std::printf("skyward %s\n", SKYWARD_VERSION);
        return 0;
    }
    if (!DisplayAvailable()) {
        std::fprintf(stderr,
                     "skyward: the game needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set; "
                     "start it from a graphical session\n");
        return 1;
    }
    if (std::string problem = AssetFolderProblem(); !problem.empty()) {
        Report("Skyward cannot start", problem, "Reinstall the game, or point SKYWARD_ASSET_DIR at its assets.");
        return 1;
    }
    std::optional<FlightRecord> replay;
    if (!launch.replayPath.empty()) {
        std::string whyNot;
        replay = FlightRecordFile::ReadFile(launch.replayPath, whyNot);
        if (!replay) {
            ReportUnplayable(launch.replayPath, whyNot);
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
    if (!engine::App::Init(launch.app)) return 1;
    engine::SetWindowIconFromSvg(engine::App::window(), engine::AssetFolder() + "/icon.svg");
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

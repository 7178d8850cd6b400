// skyward: the game in a resizable portrait window.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "engine/platform/App.h"
#include "engine/platform/DataFiles.h"
#include "game/app/GameStartup.h"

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

// Said the same way when the folder cannot be used at all (no home, or no lock to be had there).
void ReportCannotSave(const std::string& why) {
    std::string message = "Skyward cannot keep your progress, so it does not start.\n\n" + why +
                          "\n\nFix that folder (or HOME) and start the game again.";
    std::fprintf(stderr, "skyward: %s\n", message.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Skyward cannot save", message.c_str(), nullptr);
}

}  // namespace

int main(int, char**) {
    // The data folder is ours before anything is read from it or a window opens.
    std::string error;
    switch (engine::DataFiles::ClaimFolder(error)) {
        case engine::DataFiles::Claim::Ours: break;
        case engine::DataFiles::Claim::HeldElsewhere: ReportAlreadyRunning(); return 1;
        case engine::DataFiles::Claim::Unusable: ReportCannotSave(error); return 1;
    }
    engine::AppOptions options;
    if (!engine::App::Init(options)) return 1;
    StartGame();
    engine::App::Run();
    StopGame();
    engine::App::Shutdown();
    return 0;
}

// skyward-sim: runs the real game headless on a virtual clock from a script, printing JSON lines.
#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "ReplayRun.h"
#include "ScriptRunner.h"
#include "StopOnSignals.h"
#include "VirtualPad.h"
#include "engine/app/App.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/DataFiles.h"
#include "game/app/GameStartup.h"

namespace {

// Turns the command line into one scripted run of the game and an exit code. main reads the
// options, picks the script stream, settles and claims the data folder, then starts the engine and
// after it the game. A ScriptRunner drives the run from the stream; a replay is begun before the
// script and judged after it. The folder has to be set and claimed before the game starts, and
// teardown goes the other way: game, pad, engine, then the temporary folder.
constexpr const char* kUsage =
    "usage: skyward-sim [--data-dir DIR] [--seed N] [--size WxH] [--fps N] SCRIPT\n"
    "       skyward-sim [options] --replay FILE [SCRIPT]\n";

// The defaults quoted here are not set in this file: an option left out keeps whatever
// ScriptOptions starts with, so the two must change together.
constexpr const char* kHelp =
    "Runs the game headless on a virtual clock, reading a script (- reads standard input) and\n"
    "printing one JSON line per dump.\n"
    "\n"
    "  --data-dir DIR  the data folder (default: a fresh temporary one, removed afterwards)\n"
    "  --seed N        the random seed (default 1); the same script and seed print the same lines\n"
    "  --size WxH      the window in pixels (default 1080x1920)\n"
    "  --fps N         frames per second of the virtual clock (default 60)\n"
    "  --replay FILE   flies the flight record FILE again (best-flight.rec of a data folder)\n"
    "                  while the script runs, then prints one line with its figures, the\n"
    "                  recorded ones and whether they match (exit 1 when they do not)\n"
    "  --help          this text\n"
    "\n"
    "Script lines (# starts a comment):\n"
    "  wait S, frames N             run the virtual clock for S seconds or N frames\n"
    "  press X Y, release           the pointer, at window fractions from the top-left\n"
    "  key NAME down|up             left right up down escape enter tab shift pageup pagedown\n"
    "                               home end\n"
    "  pad BUTTON down|up           a b start dpad-left dpad-right dpad-up dpad-down\n"
    "                               leftshoulder rightshoulder, on a virtual gamepad\n"
    "  pad axis leftx|lefty V       the left stick, V from -1 to 1 (y down)\n"
    "  pad plug, pad unplug         the pad plugged in (done by its first use) or pulled out\n"
    "  wheel N [X Y]                mouse-wheel notches, positive away from the player\n"
    "  click HANDLER [ARG]          the button bound to it (scrolled into view first)\n"
    "  place rocket X Y             moves the rocket, keeping its velocity and rotation\n"
    "  ads loaded|fail|close-early  what the next rewarded video does\n"
    "  restart                      the game closed and opened again on the same data folder\n"
    "  dump TARGET, expect TARGET KEY OP VALUE, screenshot FILE.png, quit\n"
    "Dump targets: scene, rocket, ui, spawned, files, camera, blips, ghost, pad, or a component\n"
    "or service by its class name.\n"
    "Exit codes: 0 done, 1 an expectation failed, 2 a bad option or script line, 128+N stopped by\n"
    "signal N (Ctrl-C, SIGTERM).\n";

// Hands back exit code 2 so that main can report and leave in one return statement. Writing to
// stderr keeps stdout for the JSON lines.
int Usage(const std::string& why) {
    std::cerr << "skyward-sim: " << why << "\n" << kUsage << "(skyward-sim --help tells more)\n";
    return 2;
}

// strtol stops at the first character it cannot use, so the whole string must be consumed: "60"
// passes, "60x" leaves end on the x and fails. A number too big for long comes back as LONG_MAX,
// which the callers' limits of 8192 and 1000 refuse. out is written even on failure, so use it
// only after true.
bool ParsePositive(const std::string& s, long max, long& out) {
    char* end = nullptr;
    out = std::strtol(s.c_str(), &end, 10);
    return !s.empty() && end && *end == '\0' && out > 0 && out <= max;
}

}  // namespace

int main(int argc, char** argv) {
    BlockStopSignals();
    std::string dataDir, scriptPath, replayPath;
    ScriptOptions opts;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Advancing i keeps the loop from reading the value again as an option. The value itself
        // is not looked at, so "--seed --fps" offers "--fps" as the seed, and the number check
        // then refuses it.
        auto next = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            std::cout << kUsage << "\n" << kHelp;
            return 0;
        } else if (a == "--data-dir") {
            if (!next(dataDir)) return Usage("--data-dir needs a folder");
        } else if (a == "--replay") {
            if (!next(replayPath)) return Usage("--replay needs a flight record file");
        } else if (a == "--seed") {
            if (!next(v)) return Usage("--seed needs a number");
            char* end = nullptr;
            // strtoull sets errno on overflow but never clears it, so a stale ERANGE would reject
            // a good seed.
            errno = 0;
            opts.seed = std::strtoull(v.c_str(), &end, 10);
            // strtoull accepts a minus sign and wraps, turning "-1" into 2^64-1, hence the
            // separate test for it.
            if (v.empty() || *end != '\0' || v[0] == '-' || errno == ERANGE)
                return Usage("--seed needs a non-negative integer below 2^64");
        } else if (a == "--size") {
            if (!next(v)) return Usage("--size needs WxH");
            // Splits at the first x: "1080x1920" gives 1080 and 1920. In "10x20x3" the second part
            // is "20x3", which ParsePositive refuses, as it does the empty part of "1080x".
            auto x = v.find('x');
            long w, h;
            if (x == std::string::npos || !ParsePositive(v.substr(0, x), 8192, w) ||
                !ParsePositive(v.substr(x + 1), 8192, h))
                return Usage("--size needs WxH, each 1..8192");
            opts.width = static_cast<int>(w);
            opts.height = static_cast<int>(h);
        } else if (a == "--fps") {
            long f;
            if (!next(v) || !ParsePositive(v, 1000, f)) return Usage("--fps needs 1..1000");
            opts.fps = static_cast<int>(f);
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return Usage("unknown option " + a);
        } else if (scriptPath.empty()) {
            // A lone "-" also lands here, since the option test above lets it through; it later
            // selects standard input.
            scriptPath = a;
        } else {
            return Usage("only one script");
        }
    }
    if (scriptPath.empty() && replayPath.empty()) return Usage("no script given");

    std::ifstream file;
    std::istringstream noScript;
    // Stays on standard input for "-". All three streams outlive the runner, which reads through
    // this pointer.
    std::istream* script = &std::cin;
    if (scriptPath.empty()) {
        // A replay without a script gets an empty stream, so the runner meets its end at the first
        // read.
        script = &noScript;
    } else if (scriptPath != "-") {
        file.open(scriptPath);
        if (!file) return Usage("cannot read " + scriptPath);
        script = &file;
    }

    // A fresh temporary data folder unless one is given, so runs never touch a player's saves.
    bool tempData = dataDir.empty();
    if (tempData) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "skyward-sim-XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in place, so it needs the string's own
        // buffer.
        if (!mkdtemp(tmpl.data())) return Usage("cannot create a temporary data folder");
        dataDir = tmpl;
    } else {
        std::error_code ec;
        // An existing folder makes this return false without setting ec, so ec is what tells
        // failure.
        std::filesystem::create_directories(dataDir, ec);
        if (ec) return Usage("cannot create data folder " + dataDir);
    }
    engine::DataFiles::SetFolder(dataDir);
    // One game per data folder, the driver included: a second one would save over the first.
    std::string claimError;
    if (engine::DataFiles::ClaimFolder(claimError) != engine::DataFiles::Claim::Ours) {
        std::cerr << "skyward-sim: cannot use the data folder " << dataDir << ": " << claimError << "; not started\n";
        return 2;
    }
    StopOnSignals(tempData ? dataDir : std::string());

    engine::World::Reset();
    // Seeded before StartGame, so numbers drawn during startup follow the seed too.
    engine::Random::InitState(opts.seed);
    engine::AppOptions app;
    app.headless = true;
    // The two stop signals are the watcher's, not SDL's (it would only queue a quit event).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    app.audio = false;
    app.width = opts.width;
    app.height = opts.height;
    if (!engine::App::Init(app)) {
        std::cerr << "skyward-sim: could not start the headless renderer: " << SDL_GetError() << "\n";
        return 2;
    }
    // The virtual clock needs no pixels: frames are drawn only when a script takes a screenshot,
    // which keeps long scenarios fast. Game logic never reads what was drawn.
    engine::World::SetRenderHook({});
    StartGame();
    ReplayRun replay;
    if (!replayPath.empty()) {
        std::string whyNot;
        if (!replay.Load(replayPath, whyNot)) {
            std::cerr << "skyward-sim: cannot replay " << replayPath << ": " << whyNot << "\n";
            // Undoes the startup by hand. No script line has run yet, so there is no virtual pad
            // to close.
            StopGame();
            engine::App::Shutdown();
            std::error_code ec;
            if (tempData) std::filesystem::remove_all(dataDir, ec);
            return 2;
        }
        replay.Begin(opts.fps);
    }
    ScriptRunner runner(opts, std::cout, std::cerr);
    ScriptRunner::Result result = runner.Run(*script);
    // Finish runs only after a script that ended Ok; otherwise the script's own result stands and
    // no replay line is printed. A mismatch turns Ok into exit code 1.
    if (!replayPath.empty() && result == ScriptRunner::Ok && !replay.Finish(opts.fps, std::cout))
        result = ScriptRunner::ExpectFailed;
    StopGame();
    // The pad is an SDL joystick, so it is closed while the engine still has SDL running.
    VirtualPad::Shutdown();
    engine::App::Shutdown();
    if (tempData) {
        // With an error_code, remove_all does not throw, and a failed removal leaves the run's
        // result unchanged.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    return result;
}

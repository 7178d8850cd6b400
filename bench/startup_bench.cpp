// Start-up to the first frame, peak memory and the idle menu's CPU, of the real programs measured
// from outside, each against a bare-SDL floor (floor/bare_sdl.cpp) run alternately with it in the
// same benchmark, so both see the same machine. Counters: medians in milliseconds and megabytes,
// and the ratios game / floor.
//   BM_DriverStartup   skyward-sim running `frames 1` then `quit`, against a bare SDL program
//                      drawing one 1080 x 1920 frame with the software renderer.
//   BM_WindowStartup   skyward until its window shows the first frame (its log says so), against
//                      a bare SDL window of the same size presenting one frame; then the idle main
//                      menu's CPU over a few seconds. Needs an X display (xvfb-run), else skipped.
//   BM_WindowMenuCpu     the idle main menu's CPU, and BM_WindowFlightCpu a flight's, each against a
//                      bare SDL window presenting at 60 Hz.
// The programs are found next to this one's folder (build/<preset>/), and run with throw-away
// data and cache folders, so no player's saves are touched; the window's first start has an empty
// sample cache (reported as coldMs), the later ones find it filled.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/AssetFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 7;
constexpr double kIdleSeconds = 3.0;
constexpr int kTimeoutMs = 20000;
constexpr const char* kShown = "first frame shown";

struct Outcome {
    bool ok = false;
    double firstFrameMs = 0;  // to the line, or to the exit when no line is awaited
    double peakMb = 0;
    double idleCpuPercent = 0;
};

struct Launch {
    std::vector<std::string> args{};
    std::vector<std::string> env{};  // NAME=VALUE added to ours
    std::string input{};             // written to its standard input
    const char* awaitLine = nullptr;
    double holdSeconds = 0;    // after the line: measure the CPU this long, then SIGTERM
    std::string afterLine{};   // a shell command run once the line came (a key press into the window)
    double settleSeconds = 0;  // then this long before the CPU is measured
};

double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Outcome Run(const Launch& l) {
    Outcome out;
    int in[2], err[2];
    if (pipe(in) != 0 || pipe(err) != 0) return out;
    // Ours, less every variable the launch sets: a caller's XDG_CACHE_HOME would otherwise come
    // first and win, making a cold start warm and sending the saves to the caller's folder.
    std::vector<std::string> envText;
    auto setByLaunch = [&](std::string_view entry) {
        const std::string_view name = entry.substr(0, entry.find('='));
        return std::any_of(l.env.begin(), l.env.end(),
                           [&](const std::string& e) { return std::string_view(e).substr(0, e.find('=')) == name; });
    };
    for (char** e = environ; *e; ++e)
        if (!setByLaunch(*e)) envText.push_back(*e);
    for (const std::string& e : l.env) envText.push_back(e);
    std::vector<char*> argv, envp;
    for (const std::string& a : l.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : envText) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    const auto begin = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(err[1], 2);
        close(in[1]);
        close(err[0]);
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(in[0]);
    close(err[1]);
    if (!l.input.empty() && write(in[1], l.input.data(), l.input.size()) < 0) {
    }
    close(in[1]);

    auto elapsedMs = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - begin).count(); };
    std::string seen;
    bool lineSeen = l.awaitLine == nullptr;
    char buf[4096];
    while (true) {
        pollfd p{err[0], POLLIN, 0};
        int left = kTimeoutMs - static_cast<int>(elapsedMs());
        if (left <= 0 || poll(&p, 1, left) <= 0) break;
        ssize_t n = read(err[0], buf, sizeof buf);
        if (n <= 0) break;  // the program ended
        seen.append(buf, static_cast<size_t>(n));
        if (!lineSeen && seen.find(l.awaitLine) != std::string::npos) {
            lineSeen = true;
            out.firstFrameMs = elapsedMs();
            break;
        }
    }
    // Waits, draining its log so it never blocks on a full pipe.
    auto drainFor = [&](double seconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < until) {
            pollfd p{err[0], POLLIN, 0};
            if (poll(&p, 1, 50) > 0 && read(err[0], buf, sizeof buf) <= 0) break;
        }
    };
    if (lineSeen && l.awaitLine && l.holdSeconds > 0) {
        if (!l.afterLine.empty() && std::system(l.afterLine.c_str()) != 0) lineSeen = false;
        drainFor(l.settleSeconds);
        const double before = CpuSeconds(pid);
        drainFor(l.holdSeconds);
        out.idleCpuPercent = 100.0 * (CpuSeconds(pid) - before) / l.holdSeconds;
    }
    if (l.awaitLine) kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    // Drain until it exits.
    while (read(err[0], buf, sizeof buf) > 0) {
    }
    wait4(pid, &status, 0, &usage);
    close(err[0]);
    if (!l.awaitLine) out.firstFrameMs = elapsedMs();
    out.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    out.ok = lineSeen && WIFEXITED(status) && (l.awaitLine || WEXITSTATUS(status) == 0);
    return out;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

std::string Program(const std::string& name) { return (fs::path(engine::ProgramFolder()) / ".." / name).string(); }

struct TempFolder {
    std::string path;
    TempFolder() {
        path = (fs::temp_directory_path() / "skyward-startup-XXXXXX").string();
        if (!mkdtemp(path.data())) path.clear();
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

// The window benchmarks need an X display; without one they say so and measure nothing.
bool HasDisplay(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return true;
    state.SkipWithError("needs an X display: run it under xvfb-run");
    for (auto _ : state) {
    }
    return false;
}

// The environment that sends the game's saves and sample cache to throw-away folders.
// The game starts quietly; the informational lines bring back the "first frame shown" it is timed by.
std::vector<std::string> ThrowAwayFolders(const TempFolder& home) {
    return {"XDG_DATA_HOME=" + home.path + "/data", "XDG_CACHE_HOME=" + home.path + "/cache", "SKYWARD_LOG=info"};
}

// Runs floor and game alternately and reports medians and ratios.
void Compare(benchmark::State& state, const Launch& floor, const Launch& game, bool idle) {
    std::vector<double> floorMs, gameMs, floorMb, gameMb, cpu;
    double coldMs = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            // The idle menu is watched on the last start only.
            Launch thisGame = game;
            if (i + 1 < kRuns) thisGame.holdSeconds = 0;
            Outcome f = Run(floor), g = Run(thisGame);
            if (!f.ok || !g.ok) {
                state.SkipWithError(!f.ok ? "the floor program did not show a frame" : "the game did not show a frame");
                return;
            }
            if (i == 0) {
                coldMs = g.firstFrameMs;  // the first start of all fills the sample cache
                continue;
            }
            floorMs.push_back(f.firstFrameMs);
            gameMs.push_back(g.firstFrameMs);
            floorMb.push_back(f.peakMb);
            gameMb.push_back(g.peakMb);
            if (i + 1 == kRuns) cpu.push_back(g.idleCpuPercent);
        }
    }
    state.counters["floorMs"] = Median(floorMs);
    state.counters["gameMs"] = Median(gameMs);
    state.counters["coldMs"] = coldMs;
    state.counters["ratio"] = Median(gameMs) / Median(floorMs);
    state.counters["floorMB"] = Median(floorMb);
    state.counters["gameMB"] = Median(gameMb);
    state.counters["memRatio"] = Median(gameMb) / Median(floorMb);
    if (idle) state.counters["idleCpuPercent"] = Median(cpu);
}

void BM_DriverStartup(benchmark::State& state) {
    TempFolder data;
    const std::vector<std::string> env = ThrowAwayFolders(data);
    Launch floor{.args = {Program("bench/bare_sdl"), "--headless"}, .env = env};
    Launch game{
        .args = {Program("skyward-sim"), "--data-dir", data.path, "-"}, .env = env, .input = "frames 1\nquit\n"};
    Compare(state, floor, game, false);
}
BENCHMARK(BM_DriverStartup)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WindowStartup(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    TempFolder home;
    const std::vector<std::string> env = ThrowAwayFolders(home);
    Launch floor{.args = {Program("bench/bare_sdl"), "--window", "540", "960"}, .env = env, .awaitLine = kShown};
    // The idle menu once its fade-in is over.
    Launch game{.args = {Program("skyward")},
                .env = env,
                .awaitLine = kShown,
                .holdSeconds = kIdleSeconds,
                .settleSeconds = 1.0};
    Compare(state, floor, game, true);
}
BENCHMARK(BM_WindowStartup)->Iterations(1)->Unit(benchmark::kMillisecond);

// The CPU and peak memory of the game against a bare SDL window of the same size presenting every
// frame at the same rate, three runs of each, alternately.
void CompareCpu(benchmark::State& state, const Launch& floor, const Launch& game, const char* gameFailed) {
    std::vector<double> floorCpu, gameCpu, floorMb, gameMb;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            Outcome f = Run(floor), g = Run(game);
            if (!f.ok || !g.ok) {
                state.SkipWithError(!f.ok ? "the floor window did not run" : gameFailed);
                return;
            }
            floorCpu.push_back(f.idleCpuPercent);
            gameCpu.push_back(g.idleCpuPercent);
            floorMb.push_back(f.peakMb);
            gameMb.push_back(g.peakMb);
        }
    }
    state.counters["floorCpuPercent"] = Median(floorCpu);
    state.counters["gameCpuPercent"] = Median(gameCpu);
    state.counters["ratio"] = Median(gameCpu) / Median(floorCpu);
    // Peak memory over the whole run (a flight with its sounds and its sky, or the menu).
    state.counters["floorMB"] = Median(floorMb);
    state.counters["gameMB"] = Median(gameMb);
    state.counters["memRatio"] = Median(gameMb) / Median(floorMb);
}

constexpr double kCpuSeconds = 4.0;

Launch PresentingFloor(const std::vector<std::string>& env) {
    return {.args = {Program("bench/bare_sdl"), "--window", "540", "960", "--stay"},
            .env = env,
            .awaitLine = kShown,
            .holdSeconds = kCpuSeconds};
}

// The game in its window, its CPU counted once its first frame is shown, as long as the floor's.
Launch GameInWindow(const std::vector<std::string>& env) {
    return {.args = {Program("skyward")}, .env = env, .awaitLine = kShown, .holdSeconds = kCpuSeconds};
}

// The main menu left alone: its clouds drift and its rocket bobs, so every frame is drawn.
void BM_WindowMenuCpu(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    TempFolder home;
    const std::vector<std::string> env = ThrowAwayFolders(home);
    Launch game = GameInWindow(env);
    game.settleSeconds = 1.0;
    CompareCpu(state, PresentingFloor(env), game, "the game did not show its menu");
}
BENCHMARK(BM_WindowMenuCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

// A flight in the window (Enter presses the menu's start button; the rocket climbs on its own).
void BM_WindowFlightCpu(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    TempFolder home;
    const std::vector<std::string> env = ThrowAwayFolders(home);
    Launch game = GameInWindow(env);
    game.afterLine = "xdotool search --sync --name '^Skyward$' windowfocus --sync key Return >/dev/null 2>&1";
    game.settleSeconds = 2.0;
    CompareCpu(state, PresentingFloor(env), game, "the game did not fly");
}
BENCHMARK(BM_WindowFlightCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

#include "StopOnSignals.h"

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <thread>

namespace {

sigset_t StopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

}  // namespace

void BlockStopSignals() {
    sigset_t set = StopSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void StopOnSignals(std::string temporaryFolder) {
    std::thread([folder = std::move(temporaryFolder)] {
        sigset_t set = StopSignals();
        int signal = 0;
        if (sigwait(&set, &signal) != 0) return;
        std::cerr << "skyward-sim: stopped by " << (signal == SIGINT ? "SIGINT" : "SIGTERM") << "\n";
        if (!folder.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
        _exit(128 + signal);
    }).detach();
}

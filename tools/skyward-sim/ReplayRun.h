#pragma once
// `skyward-sim --replay FILE`: flies a flight record again headless and tells its figures.
#include <optional>
#include <ostream>
#include <string>

#include "game/replay/FlightRecord.h"

class ReplayRun {
public:
    // Reads the record; false, with `whyNot`, when the file is not one.
    bool Load(const std::string& path, std::string& whyNot);
    // Queues the replay: the game-play scene is loaded after the main menu's first frame.
    void Begin(int fps);
    // Runs frames until the replayed flight has ended and every recorded frame ran, then prints
    // one line: the replay's figures, the recorded ones and whether they match. False when the
    // flight never ended or its figures differ.
    bool Finish(int fps, std::ostream& out);

private:
    std::string path_;
    std::optional<FlightRecord> record_;
};

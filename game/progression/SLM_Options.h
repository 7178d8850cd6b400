#pragma once
// The options file "/options.sav": music playing, sound effects on, vibration on, and a spare
// flag. This layer only writes and reads the flags; the audio services decide what they hold
// (game/audio/AudioOptions.h).
#include <vector>

class SLM_Options {
public:
    struct OptionsData {
        std::vector<bool> stats;  // 4 flags
    };
    static void SaveOptions(const OptionsData& data);
    // With a readable file, sets `data` to the flags it holds (as many as are stored) and
    // answers true. A missing or unreadable file answers false and leaves `data` as it was.
    static bool LoadOptions(OptionsData& data);
};

#pragma once
// The options file "/options.sav": music playing, sound effects on, vibration on, and a spare flag.
#include <vector>

class SLM_Options {
public:
    struct OptionsData {
        std::vector<bool> stats;  // 4 flags
    };
    static void SaveOptions();
    // Sets the music preference and the two switches as stored and answers true. A missing or
    // unreadable file answers false and changes nothing. Starts or stops no music.
    static bool LoadOptions();
};

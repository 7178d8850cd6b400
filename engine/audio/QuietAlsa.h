#pragma once
// On a machine without a sound card, SDL's ALSA driver makes the ALSA library print a dozen
// lines of its own errors to the terminal before SDL reports the missing device. The game says
// that itself in one line ("running silently"), so the library's error printer is replaced by
// one that prints nothing.
namespace engine {

class QuietAlsa {
public:
    // Call before the audio subsystem starts. Does nothing where the ALSA library is absent.
    static void Install();
};

}  // namespace engine

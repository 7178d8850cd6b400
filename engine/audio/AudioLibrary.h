#pragma once
// Every sound of the game, made from the recipes in assets/sounds/<name>.snd and looked up by
// name. Asking for a clip reads its recipe and knows its length at once, which is all the game's
// logic ever needs; the samples are made only for a sound device: read from the sample cache, or
// synthesised. The real game prepares them all on a worker thread while the menu shows (Prepare);
// anything that needs them at once waits for them (Samples). A clip lives until the program ends,
// so pointers to it stay valid.
//
// Names: "click_1", "click_2", "coin", "fuel", "repair", "explosion" (the rocket), "explosion_1"
// .. "explosion_3", "ad_finished", "hit_bird", "hit_balloon", "hit_metal", "hit_rock",
// "hit_alien", "cloud", "black_hole", "engine_loop" (looping), "music" (looping).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioLibrary {
public:
    // Null for an unknown name (logged once). The clip's samples may not be ready yet.
    static AudioClip* Get(std::string_view name);
    // Starts a worker thread that first runs `first` (when given; it opens the sound device) and,
    // unless that answers false, makes the samples of every clip not made yet: shorter sounds
    // first, the music last. Returns at once; a second call while it runs does nothing.
    static void Prepare(std::function<bool()> first = {});
    // Stops the worker after the clip it is making, and waits for it.
    static void StopPreparing();
    // In a page, which has no threads, Prepare only lists the work: the main loop calls this once
    // a frame after the first one is shown, which opens the device on the first call and makes
    // one clip on each later one. True while work is left. Elsewhere it does nothing.
    static bool PrepareNext();
    // The clip's samples, made on this thread now unless the worker has them or is making them.
    static const std::vector<std::int16_t>& Samples(AudioClip& clip);

    // The names of all recipes, sorted.
    static std::vector<std::string> Names();
    // Where the recipes are read from: the asset folder's "sounds".
    static std::string Directory();
};

}  // namespace engine

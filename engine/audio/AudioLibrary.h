#pragma once
// Every sound of the game, synthesised from the recipes in assets/sounds/<name>.snd and looked
// up by name. A clip is rendered the first time it is asked for (the real game renders them all
// at start-up); it then lives until the program ends, so pointers to it stay valid.
//
// Names: "click_1", "click_2", "coin", "fuel", "repair", "explosion" (the rocket), "explosion_1"
// .. "explosion_3", "ad_finished", "hit_bird", "hit_balloon", "hit_metal", "hit_rock",
// "hit_alien", "cloud", "black_hole", "engine_loop" (looping), "music" (looping).
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioLibrary {
public:
    // Null for an unknown name (logged once).
    static AudioClip* Get(std::string_view name);
    // Renders every recipe not rendered yet; answers the milliseconds it took.
    static double LoadAll();
    // The names of all recipes, sorted.
    static std::vector<std::string> Names();
    // Where the recipes are read from: the asset folder's "sounds" (SKYWARD_ASSET_DIR overrides).
    static std::string Directory();
};

}  // namespace engine

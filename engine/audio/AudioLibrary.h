#pragma once
// Every sound of the game, synthesised once from the recipes in assets/sounds/ and looked up by
// name ("coin", "fuel", "explosion", "engine_loop", "music", ...).
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioLibrary {
public:
    // Null for an unknown name (logged once).
    static AudioClip* Get(std::string_view name);
};

}  // namespace engine

#pragma once
// The templates of the global services, each with the probe that tells whether its service
// already lives. Every function only describes: nothing is created or registered by calling it.
#include <vector>

#include "game/core/GlobalsBootstrap.h"

namespace ServiceTemplates {

GlobalsBootstrap::ServiceTemplate PlayerInfo();  // the profile; it reads the player file itself
GlobalsBootstrap::ServiceTemplate Music();       // the looping music source
GlobalsBootstrap::ServiceTemplate Audio();       // the shared effects source and its clips
GlobalsBootstrap::ServiceTemplate Records();     // records and goal ladders; reads its files at start
// The ad service's template joins here, as AdManager(), when the ad service comes into the game.

// All five in index order (`Service`); a service the game does not have yet is an empty template.
std::vector<GlobalsBootstrap::ServiceTemplate> Globals();

}  // namespace ServiceTemplates

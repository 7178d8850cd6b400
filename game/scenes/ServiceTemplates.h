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
GlobalsBootstrap::ServiceTemplate AdManager();   // the ad service; starts the ads SDK once per run

// All five in index order (`Service`).
std::vector<GlobalsBootstrap::ServiceTemplate> Globals();

}  // namespace ServiceTemplates

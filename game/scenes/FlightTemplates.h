#pragma once
// Templates the flight's scenes create objects from: the global services of the `_Globals`
// arrays, and the explosion that replaces the rocket at the end of a flight.
#include <vector>

#include "engine/core/ObjectTemplate.h"

namespace FlightTemplates {

// Index 0 profile, 1 music, 2 sound effects, 3 records, 4 ads; a service not in the game yet
// has an empty template. Also tells the bootstrap how to see each service's instance.
std::vector<engine::ObjectTemplate> Globals();

engine::ObjectTemplate Explosion();

}  // namespace FlightTemplates

#pragma once
// Templates of the objects the flight creates at run time.
#include "engine/core/ObjectTemplate.h"

namespace FlightTemplates {

// The burst that replaces the rocket at the end of a flight: four frames, the last one, its
// smoke, stays.
engine::ObjectTemplate Explosion();

}  // namespace FlightTemplates

#pragma once
// Templates of the scenery's short-lived effects.
#include "engine/core/ObjectTemplate.h"

namespace SceneryTemplates {

// One radar blip: a soft dot on the radar's own layer, with its fading behaviour.
engine::ObjectTemplate RadarPing();

}  // namespace SceneryTemplates

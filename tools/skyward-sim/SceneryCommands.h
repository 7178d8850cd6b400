#pragma once
// The driver's look at the scenery: moving the rocket to any height for a look (`place rocket`),
// the main camera (`dump camera`) and the radar's live blips (`dump blips`).
#include <string>

#include "JsonValue.h"

// Moves the rocket's body to (x, y), keeping its velocity and rotation. False, with the reason,
// when there is no rocket to move.
bool PlaceRocket(float x, float y, std::string& error);

// `x`, `y`, `size` (half height in world units) and `background` as [r, g, b, a]; `exists`
// false without a camera.
void DumpCamera(JsonValue& out);

// `blips`: each live blip's `x`, `y`, `color`, `disappearTimer`, `disappearTimerMax`.
void DumpBlips(JsonValue& out);

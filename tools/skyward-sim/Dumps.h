#pragma once
// The driver's dump targets: scene, rocket, spawned, ui, files, camera, blips, and every component
// by class name.
#include <string>

#include "JsonValue.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// Fills `out` with the target's fields; false when no such target exists.
bool BuildDump(const std::string& target, JsonValue& out);
// The target's dump as the driver prints it, one object: "dump" (the target), "frame", "time",
// then the target's fields; false when no such target exists.
bool BuildDumpLine(const std::string& target, JsonValue& line);
// What BuildDump takes now, for the error on an unknown target: the driver's own targets, then
// the class names of the components in the scene, sorted.
std::string DumpTargetList();

// Shared by the driver's own targets and commands:
// a colour as every dump writes it, [r, g, b, a];
JsonValue ColorJson(engine::Color c);
// the rocket, found by its tag even while inactive (as it is after its end); null without one.
engine::GameObject* FindRocket();

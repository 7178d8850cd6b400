#pragma once
// The driver's dump targets: scene, rocket, spawned, ui, files, camera, blips, and every component
// by class name.
#include <string>

#include "JsonValue.h"

// Fills `out` with the target's fields; false when no such target exists.
bool BuildDump(const std::string& target, JsonValue& out);
// What BuildDump takes now, for the error on an unknown target: the driver's own targets, then
// the class names of the components in the scene, sorted.
std::string DumpTargetList();

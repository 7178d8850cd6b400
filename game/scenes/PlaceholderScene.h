#pragma once
// A stand-in scene: its name and index on screen, with buttons to move between scenes.
#include <string>

void SetupPlaceholderScene(int index, const std::string& name);

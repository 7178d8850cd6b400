#pragma once
// Registers the five scenes by index and defines the sorting layers.
void RegisterAllScenes();

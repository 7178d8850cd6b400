#pragma once
// Whether a text stays inside its box as the screen draws it now: its lines, wrapped to the box's
// width at the view's real pixel size, are no wider and no taller than the box, and a box with
// room for one line only holds a text that does not wrap. A word wider than the box overflows.
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace engine {

// The box in game-view pixels, unscaled by animations.
bool TextFitsBox(const std::string& text, int pixelSize, bool bold, float boxWidth, float boxHeight);
bool TextFits(const Text& text, const UiNode& node);

}  // namespace engine

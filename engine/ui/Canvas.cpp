#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/ui/UiTree.h"

namespace engine {

Canvas::Canvas() { UiTree::Track(this); }
Canvas::~Canvas() { UiTree::Untrack(this); }

// The view is always 9:16, so the height alone fixes the scale.
float Canvas::ScaleFactor() { return static_cast<float>(Screen::height()) / kReferenceHeight; }

}  // namespace engine

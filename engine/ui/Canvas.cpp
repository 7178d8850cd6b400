#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/ui/UiTree.h"

namespace engine {

Canvas::Canvas() { UiTree::Track(this); }
Canvas::~Canvas() { UiTree::Untrack(this); }

// A 9:16 view scales by its height, as it always has; a taller one by its width, so that the
// layout spans the width and grows taller.
float Canvas::ScaleFactor() {
    const float byHeight = static_cast<float>(Screen::height()) / kReferenceHeight;
    const float byWidth = static_cast<float>(Screen::width()) / kReferenceWidth;
    return byHeight <= byWidth ? byHeight : byWidth;
}

float Canvas::ReferenceHeight() {
    const float byHeight = static_cast<float>(Screen::height()) / kReferenceHeight;
    const float byWidth = static_cast<float>(Screen::width()) / kReferenceWidth;
    if (byHeight <= byWidth || !(byWidth > 0.0f)) return kReferenceHeight;
    return static_cast<float>(Screen::height()) / byWidth;
}

}  // namespace engine

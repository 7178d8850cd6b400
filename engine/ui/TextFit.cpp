/*
 * Answers whether a text fits by laying it out through TextRenderer::Measure, so nothing is drawn.
 * The node form turns canvas units into view pixels and passes them to the pixel form.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/TextRenderer.h"

namespace engine {

bool TextFitsBox(const std::string& text, int pixelSize, bool bold, float boxWidth, float boxHeight) {
    if (text.empty()) return true;
    TextStyle style;
    style.pixelSize = pixelSize;
    style.bold = bold;
    // Kept at 1 or more because a wrap width of 0 would turn word wrapping off.
    style.wrapWidth = std::max(1, static_cast<int>(std::floor(boxWidth)));
    const TextRenderer::Measured m = TextRenderer::Measure(text, style);
    if (m.lines == 0) return true;  // nothing is drawn
    // Half a pixel of rounding either way.
    const bool oneLineOnly = boxHeight + 0.5f < static_cast<float>(m.lineSkip + m.lineHeight);
    // With lineSkip 30 and lineHeight 28, a box under 57.5 pixels tall accepts one line only.
    return static_cast<float>(m.widest) <= boxWidth + 0.5f && static_cast<float>(m.height) <= boxHeight + 0.5f &&
           !(oneLineOnly && m.lines > 1);
}

bool TextFits(const Text& text, const UiNode& node) {
    const float s = Canvas::ScaleFactor();
    const float sx = std::fabs(node.scale.x), sy = std::fabs(node.scale.y);
    if (s <= 0.0f || sx <= 0.0f || sy <= 0.0f) return true;  // not drawn at all
    const int pixelSize = static_cast<int>(std::lround(text.fontSize * s));
    if (pixelSize < 1) return true;
    return TextFitsBox(text.text, pixelSize, text.bold, node.rect.width / sx * s, node.rect.height / sy * s);
}

}  // namespace engine

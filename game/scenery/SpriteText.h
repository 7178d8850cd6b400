#pragma once
// A short text of digits and signs drawn in the world as a row of glyph sprites ("glyph_7.svg",
// "glyph_plus.svg", "glyph_minus.svg"), for numbers that belong to the scene rather than to a
// canvas. The text comes from the RichTextLabel on the same object, which its creator sets (the
// label itself lies outside any canvas and is not drawn). The row and the sprite of the object's
// own renderer after it are centred together on the object, and the glyphs draw in that
// renderer's layer, order and colour.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

class SpriteText : public engine::Component {
public:
    SKY_COMPONENT(SpriteText)

    float glyphWidth = 0.48f;  // world units
    float glyphHeight = 0.8f;
    float advance = 0.45f;       // from one glyph's centre to the next
    float gapBeforeIcon = 0.1f;  // between the last glyph and the renderer's own sprite
    // Drawn before the label's text, so a template can show "+7" for the number 7 (not before a
    // text that brings its own sign).
    std::string prefix;

    // The sprite file of a character, empty for one without a glyph (it is skipped).
    static std::string GlyphFile(char c);

    void LateUpdate() override;
    void DumpFields(engine::FieldWriter& w) const override;

private:
    void Rebuild(const std::string& text);

    std::string shownText_;
    bool built_ = false;
    std::vector<engine::SpriteRenderer*> glyphs_;
};

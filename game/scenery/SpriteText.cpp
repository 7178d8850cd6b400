/*
 * Polls the label each frame in LateUpdate and compares its prefixed text with the last one built,
 * so child glyph objects are replaced only when the text changes. Rebuild lays out the row and
 * shifts the pivot of the object's own sprite to make room. Colour, layer and order are copied to
 * the glyphs every frame instead, so a fade reaches them without a rebuild.
 */
#include "game/scenery/SpriteText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RichTextLabel.h"

std::string SpriteText::GlyphFile(char c) {
    if (c >= '0' && c <= '9') return std::string("glyph_") + c + ".svg";
    if (c == '+') return "glyph_plus.svg";
    if (c == '-') return "glyph_minus.svg";
    return {};
}

void SpriteText::LateUpdate() {
    const auto* label = gameObject().GetComponent<engine::RichTextLabel>();
    std::string text = label ? label->text : std::string();
    if (!text.empty() && text[0] != '-' && text[0] != '+') text = prefix + text;
    // The flag forces the first build even for an empty text, which would otherwise equal the
    // initial shownText_.
    if (!built_ || text != shownText_) Rebuild(text);

    // After the frame's animation: the glyphs take the renderer's current look.
    const auto* own = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!own) return;
    for (engine::SpriteRenderer* glyph : glyphs_) {
        glyph->sortingLayerName = own->sortingLayerName;
        glyph->sortingOrder = own->sortingOrder;
        glyph->color = own->color;
    }
}

void SpriteText::Rebuild(const std::string& text) {
    for (engine::SpriteRenderer* glyph : glyphs_) {
        // Hidden at once, removed at the end of the frame.
        glyph->gameObject().SetActive(false);
        engine::World::Destroy(glyph->gameObject());
    }
    // LateUpdate writes through these pointers every frame, so none may outlive its glyph object.
    glyphs_.clear();
    shownText_ = text;
    built_ = true;

    std::vector<std::string> files;
    for (char c : text) {
        std::string file = GlyphFile(c);
        if (!file.empty()) files.push_back(std::move(file));
    }
    // The glyphs and then the renderer's own sprite (the coin of a coin's value), centred
    // together on the object: the sprite is moved by its pivot, which keeps its look.
    auto* own = gameObject().GetComponent<engine::SpriteRenderer>();
    const bool hasIcon = own && !own->sprite.empty();
    const auto count = static_cast<float>(files.size());
    // The empty case needs its own branch: the formula would give 0.48 - 0.45 = 0.03 for no
    // glyphs.
    const float rowWidth = files.empty() ? 0.0f : glyphWidth + (count - 1.0f) * advance;
    const float iconWidth = hasIcon ? own->sprite.size.x : 0.0f;
    const float gap = hasIcon && !files.empty() ? gapBeforeIcon : 0.0f;
    const float left = -(rowWidth + gap + iconWidth) * 0.5f;
    if (hasIcon && iconWidth > 0.0f) {
        const float iconCentre = left + rowWidth + gap + iconWidth * 0.5f;
        // With "+7" and an icon 0.56 wide, the row is 0.93, left is -0.795 and iconCentre 0.515,
        // so the pivot becomes about -0.42.
        own->sprite.pivot.x = 0.5f - iconCentre / iconWidth;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        engine::GameObject& obj = engine::GameObject::Create("Glyph", &transform());
        const float x = left + glyphWidth * 0.5f + static_cast<float>(i) * advance;
        obj.transform().SetLocalPosition({x, 0.0f, 0.0f});
        auto& glyph = obj.AddComponent<engine::SpriteRenderer>();
        glyph.sprite = {files[i], {glyphWidth, glyphHeight}, {0.5f, 0.5f}};
        glyphs_.push_back(&glyph);
    }
}

void SpriteText::DumpFields(engine::FieldWriter& w) const {
    w.Field("text", shownText_);
    w.Field("glyphs", static_cast<int>(glyphs_.size()));
}

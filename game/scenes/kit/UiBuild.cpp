/*
 * Turns the definitions into objects with their components set. AddRect places the fixed-size
 * elements, and the text, image and button builders put their components on its result; a panel is
 * an image handed back as its object. Canvases and stretched elements go through StretchOver
 * instead, so they follow their parent's size.
 */
#include "game/scenes/kit/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

using namespace engine;

namespace UiBuild {

namespace {

// With the anchors on opposite corners sizeDelta is the difference from the parent's size, so zero
// means exactly as large.
void StretchOver(RectTransform& rt) {
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
}

// A label without a size of its own is one line tall and wide enough for any of ours.
constexpr float kLineWidth = 1000.0f;

// One positive side is enough for the given size to be used whole, so a width without a height
// stays at height 0. With neither, the default font size of 48 gives 1000 x 76.8.
Vector2 SizeOf(const TextDef& def) {
    return def.size.x > 0.0f || def.size.y > 0.0f ? def.size
                                                  : Vector2{kLineWidth, def.fontSize * kLineHeightPerFontSize};
}

// The text's rectangle, with the text component of type T on it.
template <class T>
T& AddTextOf(Transform& parent, const TextDef& def) {
    // Sets only what both text components share; bold and outline are left to AddText.
    auto& t = AddRect(parent, {def.name, def.pos, SizeOf(def), def.anchor, def.pivot}).AddComponent<T>();
    t.text = def.text;
    t.fontSize = def.fontSize;
    t.color = def.color;
    t.alignment = def.align;
    return t;
}

}  // namespace

// Compares whole file names, so a new orange drawing has to be added here, or its labels get the
// outline only where labelOutline asks for it.
bool IsWarmButtonSprite(const std::string& sprite) {
    return sprite == "button_primary.svg" || sprite == "button_buy.svg" || sprite == "button_offer.svg" ||
           sprite == "tab_active.svg";
}

GameObject& ScreenCanvas(const std::string& name, int sortingOrder) {
    GameObject& canvasObj = GameObject::Create(name);
    canvasObj.AddComponent<Canvas>().sortingOrder = sortingOrder;
    StretchOver(canvasObj.AddComponent<RectTransform>());
    return canvasObj;
}

GameObject& Stretch(const std::string& name, Transform& parent) {
    GameObject& o = GameObject::Create(name, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.pivot = kCentre;
    rt.anchoredPosition = {0, 0};
    StretchOver(rt);
    return o;
}

GameObject& AddRect(Transform& parent, const RectDef& def) {
    GameObject& o = GameObject::Create(def.name, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    // Both anchors on one point make sizeDelta the element's real size, and the position the
    // offset from that point to the pivot.
    rt.anchorMin = def.anchor;
    rt.anchorMax = def.anchor;
    rt.pivot = def.pivot;
    rt.anchoredPosition = def.pos;
    rt.sizeDelta = def.size;
    return o;
}

Text& AddText(Transform& parent, const TextDef& def) {
    auto& t = AddTextOf<Text>(parent, def);
    t.bold = def.bold;
    t.outline = def.outline;
    return t;
}

RichTextLabel& AddRichText(Transform& parent, const TextDef& def) { return AddTextOf<RichTextLabel>(parent, def); }

Image& AddImage(Transform& parent, const ImageDef& def) {
    auto& image = AddRect(parent, {def.name, def.pos, def.size, def.anchor, def.pivot}).AddComponent<Image>();
    image.sprite.file = def.sprite;
    image.color = def.color;
    image.raycastTarget = def.raycastTarget;
    return image;
}

GameObject& AddPanel(Transform& parent, const PanelDef& def) {
    return AddImage(parent, {.name = def.name,
                             .sprite = def.sprite,
                             .pos = def.pos,
                             .size = def.size,
                             .anchor = def.anchor,
                             .pivot = def.pivot,
                             .raycastTarget = def.raycastTarget})
        .gameObject();
}

Button& AddButton(Transform& parent, const ButtonDef& def) {
    GameObject& o = AddRect(parent, {def.name, def.pos, def.size, def.anchor, def.pivot});
    o.AddComponent<Image>().sprite.file = def.sprite;
    auto& b = o.AddComponent<Button>();
    b.onClick = {def.handler, def.onClick};
    b.isDefault = def.isDefault;
    // The label's box is one line across the face of the button, in from its rounded ends: a
    // label that would touch the edge, or wrap, does not fit.
    const float inset = def.size.y * kLabelInset;
    // A default button of 600 x 150 with font size 56 has an inset of 30, so its label is 540 wide
    // and 89.6 tall and sits 7.5 above the middle. The outline goes on if either the definition or
    // the drawing calls for it.
    AddText(o.transform(), {.name = "Label",
                            .text = def.label,
                            .pos = {0, def.size.y * kLabelLift},
                            .size = {def.size.x - 2.0f * inset, def.fontSize * kLineHeightPerFontSize},
                            .fontSize = def.fontSize,
                            .color = Palette::UiText,
                            .outline = def.labelOutline || IsWarmButtonSprite(def.sprite)});
    return b;
}

}  // namespace UiBuild

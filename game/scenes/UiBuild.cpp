/*
 * Builds the objects of a screen-space interface, where SpriteButton places its face through Rect
 * and its caption through Label, which goes through Rect as well.
 */
#include "game/scenes/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace UiBuild {

GameObject& ScreenCanvas(const std::string& name) {
    GameObject& canvasObj = GameObject::Create(name);
    canvasObj.AddComponent<Canvas>();
    auto& rt = canvasObj.AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta make the rect follow its area's size; any
    // other sizeDelta would make it larger or smaller.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    return canvasObj;
}

GameObject& Rect(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, Vector2 anchor, Vector2 pivot) {
    GameObject& o = GameObject::Create(name, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    // Both anchors are the same point, so sizeDelta below is the element's plain size and doesn't
    // change with the parent's.
    rt.anchorMin = anchor;
    rt.anchorMax = anchor;
    rt.pivot = pivot;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return o;
}

Text& Label(const std::string& name, Transform& parent, const std::string& text, Vector2 pos, float fontSize,
            Color color) {
    // The box grows with the font, 50 giving a height of 80, and takes Rect's default centre
    // anchor and pivot.
    auto& t = Rect(name, parent, pos, {1000, fontSize * 1.6f}).AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.bold = true;
    return t;
}

Button& SpriteButton(const std::string& name, Transform& parent, const std::string& sprite, const std::string& label,
                     Vector2 pos, Vector2 size, float fontSize) {
    GameObject& o = Rect(name, parent, pos, size);
    o.AddComponent<Image>().sprite.file = sprite;
    auto& b = o.AddComponent<Button>();
    // A little above the middle: the drawing's darker lower lip reads as the button's edge.
    Label("Label", o.transform(), label, {0, size.y * 0.05f}, fontSize, Color::Hex(0xFFFFFF));
    return b;
}

}  // namespace UiBuild

#pragma once
// Definitions with defaults for the screen-space UI of every scene: fill in what differs, take
// the rest. Sizes and positions are in the canvas's reference units (1080 x 1920).
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/core/Palette.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RichTextLabel;
class Transform;
}  // namespace engine

namespace UiBuild {

using engine::Color;
using engine::Vector2;

inline constexpr Vector2 kCentre{0.5f, 0.5f};
inline constexpr Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr Vector2 kTop{0.5f, 1.0f};
inline constexpr Vector2 kBottom{0.5f, 0.0f};

// A button's label sits this fraction of the button's height above its middle: the button
// drawings' darker lower lip reads as the button's edge.
inline constexpr float kLabelLift = 0.05f;
// A label keeps this fraction of the button's height clear of each of its ends.
inline constexpr float kLabelInset = 0.2f;
// One line of text is this many times its font size tall.
inline constexpr float kLineHeightPerFontSize = 1.6f;

// The orange button drawings (#F4A261): white on them is about 2:1, so their labels always take
// the dark outline, which lifts them past 3:1.
bool IsWarmButtonSprite(const std::string& sprite);

// An element of a fixed size, anchored at one point of its parent.
struct RectDef {
    std::string name = "Rect";
    Vector2 pos{0, 0};
    Vector2 size{100, 100};
    Vector2 anchor = kCentre;
    Vector2 pivot = kCentre;
};

struct TextDef {
    std::string name = "Text";
    std::string text{};
    Vector2 pos{0, 0};
    Vector2 size{0, 0};  // 0 x 0: one line of the font size, wide enough for any of our labels
    Vector2 anchor = kCentre;
    Vector2 pivot = kCentre;
    float fontSize = 48.0f;
    Color color = Palette::UiText;
    engine::TextAlign align = engine::TextAlign::Center;
    bool bold = true;
    bool outline = false;  // a dark edge, for text over the sky
};

struct ImageDef {
    std::string name = "Image";
    std::string sprite{};  // empty: a plain rectangle of the colour
    Vector2 pos{0, 0};
    Vector2 size{100, 100};
    Vector2 anchor = kCentre;
    Vector2 pivot = kCentre;
    Color color = Palette::White;
    bool raycastTarget = true;  // false lets clicks through to the buttons under it
};

// A card that groups other elements; its children are placed inside its rectangle.
struct PanelDef {
    std::string name = "Panel";
    std::string sprite = "panel.svg";
    Vector2 pos{0, 0};
    Vector2 size{900, 600};
    Vector2 anchor = kCentre;
    Vector2 pivot = kCentre;
    bool raycastTarget = true;
};

// A sprite button with a white label, bound to a named handler ("WS_MenuMain.On_StartGame") by
// which the driver's `click` and the `ui` dump find it.
struct ButtonDef {
    std::string name = "Button";
    std::string sprite = "button_primary.svg";
    std::string label{};
    Vector2 pos{0, 0};
    Vector2 size{600, 150};
    Vector2 anchor = kCentre;
    Vector2 pivot = kCentre;
    float fontSize = 56.0f;
    bool labelOutline = false;  // always on for the orange drawings
    std::string handler{};
    std::function<void()> onClick{};
    bool isDefault = false;  // Enter and Space press it when no other button has the focus
};

// Evenly spaced places for a row or a column of elements: first, first + step, ...
struct Layout {
    Vector2 first{0, 0};
    Vector2 step{0, 0};
    Vector2 At(int i) const { return first + step * static_cast<float>(i); }
};

// A canvas over the whole game view; its rectangle is the root of the scene's UI.
engine::GameObject& ScreenCanvas(const std::string& name, int sortingOrder = 0);
// An element that covers its parent entirely.
engine::GameObject& Stretch(const std::string& name, engine::Transform& parent);

engine::GameObject& AddRect(engine::Transform& parent, const RectDef& def);
engine::Text& AddText(engine::Transform& parent, const TextDef& def);
// The label for the large numbers, placed, sized and coloured as `def` says; it is always bold
// and outlined, whatever `def` asks.
engine::RichTextLabel& AddRichText(engine::Transform& parent, const TextDef& def);
engine::Image& AddImage(engine::Transform& parent, const ImageDef& def);
engine::GameObject& AddPanel(engine::Transform& parent, const PanelDef& def);
engine::Button& AddButton(engine::Transform& parent, const ButtonDef& def);

}  // namespace UiBuild

#pragma once
// Small builders the scene set-ups share for their screen-space UI.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace UiBuild {

// A canvas over the whole game view.
engine::GameObject& ScreenCanvas(const std::string& name);
// An element of a fixed size, anchored at one point of its parent.
engine::GameObject& Rect(const std::string& name, engine::Transform& parent, engine::Vector2 pos, engine::Vector2 size,
                         engine::Vector2 anchor = {0.5f, 0.5f}, engine::Vector2 pivot = {0.5f, 0.5f});
// A bold, centred line of text, wide enough for any of our labels.
engine::Text& Label(const std::string& name, engine::Transform& parent, const std::string& text, engine::Vector2 pos,
                    float fontSize, engine::Color color);
// A sprite button with a white label; its handler is the caller's to bind.
engine::Button& SpriteButton(const std::string& name, engine::Transform& parent, const std::string& sprite,
                             const std::string& label, engine::Vector2 pos, engine::Vector2 size, float fontSize);

}  // namespace UiBuild

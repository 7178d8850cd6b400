#pragma once
// Definitions with defaults for what scenes place in the world: the main camera and sprites.
// Fill in what differs, take the rest.
#include <string>

#include "engine/core/Math.h"
#include "game/core/Palette.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace WorldBuild {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The scene's orthographic camera, looking at the world from 10 units in front of it.
struct CameraDef {
    std::string name = "Main Camera";
    Vector3 position{0, 0, -10};
    float halfHeight = 10.0f;  // world units from the view's centre to its top edge
    Color background = Palette::DaySky;
};

// An object drawn with one sprite. The drawing is stretched to `size` world units around its
// pivot (0..1 from its bottom-left corner).
struct SpriteDef {
    std::string name = "Sprite";
    std::string file{};
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0.5f};
    std::string layer = "Default";
    int order = 0;
    Vector3 position{0, 0, 0};  // in its parent's space, or the world's for a root object
    float scale = 1.0f;
    float alpha = 1.0f;
};

engine::Camera& AddCamera(const CameraDef& def);
engine::SpriteRenderer& AddSprite(const SpriteDef& def, engine::Transform* parent = nullptr);

}  // namespace WorldBuild

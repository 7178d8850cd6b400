#pragma once
// Draws a sprite at its object's world transform. Draw order: sorting layer, then order in
// layer, then creation. The colour tints it; its alpha is the material alpha (0 hides it).
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    SKY_COMPONENT(SpriteRenderer)

    Sprite sprite;
    Color color{1, 1, 1, 1};
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false;  // besides the mirroring that a transform turned 180 degrees about y gives

    // World-space bounds of the drawn sprite (centre and size), for fitting colliders and culling.
    Vector2 WorldSize() const;
};

}  // namespace engine

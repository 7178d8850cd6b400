#pragma once
// Draws a sprite at its object's world transform. Draw order: sorting layer, then order in
// layer, then depth (the farther first), then creation. The colour tints it; its alpha is the
// material alpha (0 hides it).
#include <cstddef>
#include <string>
#include <vector>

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
    // The sprite repeated this many times side by side and on top of each other: the renderer
    // covers sprite.size times the counts, the pivot placing the whole area, and draws only the
    // repeats in view. A seamless drawing makes one endless pattern.
    int tilesX = 1, tilesY = 1;

    // World-space size of the drawn sprite (all its repeats), for fitting colliders and culling.
    Vector2 WorldSize() const;

    SpriteRenderer();
    ~SpriteRenderer() override;
    // Every existing renderer, active or not, in no particular order (the renderer sorts them).
    static const std::vector<SpriteRenderer*>& All() { return all_; }

private:
    static inline std::vector<SpriteRenderer*> all_;
    size_t registryIndex_ = 0;
};

}  // namespace engine

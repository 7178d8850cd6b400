#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
    registryIndex_ = all_.size();
    all_.push_back(this);
}

SpriteRenderer::~SpriteRenderer() {
    // Swap-remove keeps a scene unload linear however many sprites it drops.
    SpriteRenderer* last = all_.back();
    all_[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all_.pop_back();
}

Vector2 SpriteRenderer::WorldSize() const {
    Vector3 s = transform().lossyScale();
    return {sprite.size.x * static_cast<float>(tilesX) * std::fabs(s.x),
            sprite.size.y * static_cast<float>(tilesY) * std::fabs(s.y)};
}

}  // namespace engine

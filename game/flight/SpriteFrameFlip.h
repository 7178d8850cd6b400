#pragma once
// A short flip-book on the object's sprite renderer: each frame shows for frameDuration seconds
// of game time; then the object removes itself, or keeps its last frame (the explosion's smoke
// stays where the rocket ended).
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

class SpriteFrameFlip : public engine::Component {
public:
    SKY_COMPONENT(SpriteFrameFlip)

    std::vector<std::string> frames;  // sprite files, in order
    float frameDuration = 0.1f;
    bool destroyWhenDone = true;

    void Awake() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

private:
    void Show(int frame);

    engine::SpriteRenderer* renderer = nullptr;
    float elapsed = 0.0f;
    int shown = -1;
    bool finished = false;
};

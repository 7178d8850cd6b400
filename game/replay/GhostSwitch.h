#pragma once
// The main menu's ghost switch: whether the best flight's ghost flies in later flights.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

class GhostSwitch : public engine::Component {
public:
    SKY_COMPONENT(GhostSwitch)

    engine::Image* imgGhost = nullptr;
    engine::Sprite GhostOn;
    engine::Sprite GhostOff;

    void Start() override;
    void OnClick_Ghost();
    void DumpFields(engine::FieldWriter& w) const override;

private:
    void Show(bool on);
};

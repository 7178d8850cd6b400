#pragma once
// Every change of scene goes through here: the overlay's fade-out plays, and the scene loads
// when it reports its end. (A stand-in until the shared scene changer lands.)
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

class AS_SceneChanger : public engine::Component {
public:
    SKY_COMPONENT(AS_SceneChanger)
    engine::Animator* animator = nullptr;

    void FadeToScene(std::int32_t sceneIndex);
    void OnFadeComplete();
    void DumpFields(engine::FieldWriter& w) const override;

private:
    std::int32_t index = 0;
};

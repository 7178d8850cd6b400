#pragma once
// The help overlay: it pops in when its button shows it, and pops out and hides itself when
// closed. It sits on the overlay's root object; its content is scene data.
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

class AS_Help : public engine::Component {
public:
    SKY_COMPONENT(AS_Help)
    engine::Animator* animator = nullptr;  // plays the pop-in on activation, "PopOut" on close

    void OnClick_Help();
    void OnClick_HelpOut();
    void OnHelpAnimation_Complete();
    void DumpFields(engine::FieldWriter& w) const override;
};

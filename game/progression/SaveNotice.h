#pragma once
// A short notice across the top of whatever screen is up, telling the player that progress is
// not being kept ("Progress could not be saved: no space left on the disk"). It lives on an
// object of its own that outlasts scene loads, draws above every other canvas, lets clicks
// through, and fades out after a few seconds of real time (a paused game still sees it go).
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SaveNotice : public engine::Component {
public:
    SKY_COMPONENT(SaveNotice)

    static constexpr float kShownSeconds = 5.0f;  // fully visible
    static constexpr float kFadeSeconds = 1.0f;   // then fading out
    static constexpr const char* kObjectName = "_SaveNotice";

    // Shows the text, making the notice's object first if there is none.
    static void Show(const std::string& text);

    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

    engine::Image* band = nullptr;
    engine::Text* label = nullptr;

private:
    void SetAlpha(float alpha);
    float age_ = 0.0f;
    static inline unsigned long long serial_ = 0;
};

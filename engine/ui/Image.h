#pragma once
// A UI image: a sprite stretched over its RectTransform, tinted by colour. A filled image shows
// only the fillAmount fraction of itself, from the left (horizontal) or bottom (vertical).
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class Image : public Component {
public:
    SKY_COMPONENT(Image)
    enum class FillMethod { None, Horizontal, Vertical };
    Sprite sprite;  // sprite.size is ignored: the rect gives the size; empty sprite draws a plain rectangle
    Color color{1, 1, 1, 1};
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    bool raycastTarget = true;  // blocks clicks on buttons under it
};

}  // namespace engine

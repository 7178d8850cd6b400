#pragma once
// A plain UI text in the game's font, laid out inside its RectTransform.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Text : public Component {
public:
    SKY_COMPONENT(Text)
    std::string text;
    float fontSize = 48.0f;  // reference units (of 1920 view height)
    Color color{1, 1, 1, 1};
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    bool outline = false;  // a dark outline, for numbers over the sky
};

}  // namespace engine

#pragma once
// The label for the large numbers: a bold text with an outline and an optional drop shadow.
#include "engine/ui/Text.h"

namespace engine {

class RichTextLabel : public Text {
public:
    SKY_COMPONENT(RichTextLabel)
    RichTextLabel() {
        bold = true;
        outline = true;
    }
    bool shadow = true;
};

}  // namespace engine

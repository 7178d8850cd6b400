// Whether a text stays inside its box, measured in the game's font as the screen draws it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextFit.h"
#include "engine/ui/TextRenderer.h"

using namespace engine;

namespace {

TEST(TextFitTest, ATextFitsWhenItsWrappedLinesStayInsideTheBox) {
    struct Case {
        std::string text;
        float width, height;
        bool fits;
        const char* why;
    };
    // At 40 pixels one line of the font is about 47 tall, and "UPGRADES" about 250 wide.
    const Case cases[] = {
        {"UPGRADES", 400, 64, true, "room to spare"},
        {"UPGRADES", 200, 64, false, "one word wider than the box"},
        {"UPGRADES", 400, 30, false, "a line taller than the box"},
        {"YES, RESET", 170, 64, false, "wraps where the box holds one line only"},
        {"YES, RESET", 170, 120, true, "two lines in a box with room for two"},
        {"first line\nsecond line", 400, 64, false, "two lines by a newline in a one-line box"},
        {"", 1, 1, true, "nothing to draw"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextFitsBox(c.text, 40, true, c.width, c.height), c.fits) << c.why;
    TextRenderer::Shutdown();
}

}  // namespace

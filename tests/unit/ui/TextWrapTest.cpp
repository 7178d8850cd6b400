#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextWrap.h"

using namespace engine;

namespace {

// Every character is 10 pixels wide, so widths are easy to read off the cases.
int Measure(const std::string& s) { return static_cast<int>(s.size()) * 10; }

TEST(TextWrapTest, BreaksAtNewlinesAndBetweenWordsThatOverflow) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", 100, {""}},
        {"short", 100, {"short"}},
        {"no wrapping at all here", 0, {"no wrapping at all here"}},
        {"one\ntwo", 0, {"one", "two"}},
        {"one\r\ntwo\n", 0, {"one", "two", ""}},
        {"best score", 100, {"best score"}},  // exactly the width fits
        {"best score", 99, {"best", "score"}},
        {"tap to start the engine", 100, {"tap to", "start the", "engine"}},
        {"unbreakablewordhere ok", 100, {"unbreakablewordhere", "ok"}},  // a long word overflows alone
        {"a  b", 100, {"a  b"}},                                         // inner spacing is kept
        {"first line\nsecond line wraps", 120, {"first line", "second line", "wraps"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" in " + std::to_string(c.width));
        EXPECT_EQ(WrapLines(c.text, c.width, Measure), c.lines);
    }
}

}  // namespace

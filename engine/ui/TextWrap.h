#pragma once
// Breaks a text into lines that fit a width: at newlines, and greedily between words. A word
// wider than the width keeps a line of its own and overflows it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// measure gives the drawn width of a piece of text; maxWidth <= 0 breaks only at newlines.
std::vector<std::string> WrapLines(std::string_view text, int maxWidth,
                                   const std::function<int(const std::string&)>& measure);

}  // namespace engine

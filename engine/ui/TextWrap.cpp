/*
 * Splits the text at newlines, then fills each line with words for as long as the caller's measure
 * says they fit.
 */
#include "engine/ui/TextWrap.h"

namespace engine {

namespace {

// Returns at least one part, even for an empty string, so words[0] below exists and an empty
// paragraph yields an empty line. Two spaces between a and b give "a", "", "b".
std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(s.substr(start));
            return parts;
        }
        parts.emplace_back(s.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

std::vector<std::string> WrapLines(std::string_view text, int maxWidth,
                                   const std::function<int(const std::string&)>& measure) {
    std::vector<std::string> lines;
    for (std::string& paragraph : Split(text, '\n')) {
        // Drops the carriage return of a CRLF line end.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (maxWidth <= 0) {
            lines.push_back(std::move(paragraph));
            continue;
        }
        // Empty words stand for runs of spaces, so spacing inside a line is kept.
        std::vector<std::string> words = Split(paragraph, ' ');
        std::string line = words[0];
        for (size_t i = 1; i < words.size(); ++i) {
            std::string candidate = line + ' ' + words[i];
            // An empty line takes the next word unmeasured, which keeps leading spaces. At a break
            // the joining space is dropped.
            if (line.empty() || measure(candidate) <= maxWidth) {
                line = std::move(candidate);
            } else {
                lines.push_back(std::move(line));
                line = words[i];
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace engine

/*
 * Converts between a file's bytes and its lines: splitLines scans for any of the three line ends,
 * and joinCrLf writes every line back with CR LF.
 */
#include "TextLines.h"

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(bytes.substr(start, i - start));
            // A CR directly followed by LF is one end, and the LF is skipped; so "a\r\nb" gives
            // "a", "b", while "a\n\rb" gives "a", "", "b".
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    // A last line with no end is kept, but a trailing end adds no empty line.
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

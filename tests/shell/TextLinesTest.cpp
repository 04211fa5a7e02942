/*
 * Checks that splitLines accepts CR LF, a lone LF or a lone CR as a line end. It keeps blank
 * lines, and a final line end adds no empty line. joinCrLf ends every line, the last one included,
 * with CR LF.
 */
#include "shell/TextLines.h"

#include <gtest/gtest.h>

namespace {

TEST(TextLines, EveryLineEndReadsAsOne) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"lf", "a\nb\n", {"a", "b"}},
        {"cr", "a\rb", {"a", "b"}},
        {"no final end", "a\r\nb", {"a", "b"}},
        {"blank lines kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.bytes), c.lines) << c.name;
    EXPECT_EQ(joinCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

} // namespace

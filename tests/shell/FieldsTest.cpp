#include "shell/Fields.h"
#include "shell/TextServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A line padded with "x" so that `tail` begins at the 254th character.
std::string WithTailAt254(std::string head, const std::string& tail) {
    head.resize(253, 'x');
    return head + tail;
}

std::string Quoted(std::string text) {
    std::replace(text.begin(), text.end(), '{', OpeningQuote);
    std::replace(text.begin(), text.end(), '}', ClosingQuote);
    return text;
}

TEST(Fields, QuotationMarksAreRewrittenAsFarAsTheSearchReaches) {
    const struct {
        const char* name;
        std::string line;
        std::string rewritten; // "{" and "}" stand for the Polish quotation marks
    } cases[] = {
        {"every mark", "<a> i <b>, <c>", "{a} i {b}, {c}"},
        {"no mark", "zwykly tekst", "zwykly tekst"},
        {"marks beyond the 254th character", WithTailAt254("<", "x<y>"),
         WithTailAt254("{", "x{y}")},
        {"an opening mark at the 254th character stops the opening marks only",
         WithTailAt254("<a>", "<b> <c>"), WithTailAt254("{a}", "<b} <c}")},
        {"a closing mark at the 254th character stops the closing marks only",
         WithTailAt254("<a>", "> <c>"), WithTailAt254("{a}", "> {c>")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewriteLineQuotes(c.line), Quoted(c.rewritten)) << c.name;
}

// Searching from the line's start for every mark took hours on a line of some megabytes.
TEST(Fields, AVeryLongLineFullOfMarksIsRewrittenWhole) {
    std::string line;
    std::string expected;
    while (line.size() < (8u << 20)) {
        line += "ab c <d>";
        expected += "ab c {d}";
    }
    // The opening mark at the 254th character ends the opening marks' rewriting.
    ASSERT_EQ(line[253], '<');
    for (std::size_t index = 253; index < expected.size(); ++index) {
        if (expected[index] == '{')
            expected[index] = '<';
    }
    EXPECT_TRUE(RewriteLineQuotes(line) == Quoted(expected));
}

} // namespace

/*
 * Parses .wcb lines built by WcbLines and checks both the fields read back and the refusals. Each
 * refusal must name the file, the line and a fragment of the Polish message. The titles and the
 * gap come from the helper's fixed lines, not from its arguments.
 */
#include "exercises/wpisywaniecb/WpisywanieCBFile.h"
#include "WcbTestFiles.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

TEST(WpisywanieCBFile, ReadsTitlesChoicesAndRows) {
    const WpisywanieCBFile file = ParseWpisywanieCBFile(
        WcbLines(2, 3, "przesz\xb3y*tera\x9fniejszy*przysz\xb3y",
                 {"ty $ czyta\xe6*czyta$s$z*2", "$ czyta\xe6*czyta\xb3*1x"}, 1),
        "a.wcb");
    EXPECT_EQ(file.Mode, 2);
    EXPECT_FALSE(file.TypingFirst);
    EXPECT_EQ(file.DropDownTitle, "czas");
    EXPECT_EQ(file.TypingTitle, "forma");
    EXPECT_EQ(file.Gap, 10);
    EXPECT_EQ(file.Choices.size(), 3u);
    EXPECT_EQ(file.Choices[2], "przysz\xb3y"); // the last "*" may be left out
    ASSERT_EQ(file.Rows.size(), 2u);
    EXPECT_EQ(file.Rows[0].Prompt, "ty $ czyta\xe6");
    EXPECT_EQ(file.Rows[0].Answer, "czyta$s$z");
    EXPECT_EQ(file.Rows[0].RightChoice, 2);
    EXPECT_EQ(file.Rows[1].RightChoice, 1); // only the one character after the star counts
    EXPECT_EQ(file.Rows[1].Line, 11);
}

TEST(WpisywanieCBFile, RefusesWhatTheTableCannotHold) {
    const std::vector<std::string> thirteen(13, "a*b*1");
    const struct {
        const char* name;
        std::vector<std::string> lines;
        int line;
        const char* problem;
    } cases[] = {
        {"thirteen rows", WcbLines(1, 1, "a", thirteen), 3, "od 1 do 12"},
        {"ten choices", WcbLines(1, 10, "a", {"a*b*1"}), 4, "od 1 do 9"},
        {"mode 0", WcbLines(0, 1, "a", {"a*b*1"}), 2, "od 1 do 2"},
        {"one star", WcbLines(1, 1, "a", {"a*b"}), 10, "polecenie*odpowied"},
        {"no digit", WcbLines(1, 1, "a", {"a*b*x"}), 10, "cyfra"},
        {"answer of 201 letters", WcbLines(1, 1, "a", {"a*" + std::string(201, 'b') + "*1"}), 10,
         "200"},
        {"no rows", WcbLines(1, 1, "a", {}), 3, "od 1 do 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusal([&] { ParseWpisywanieCBFile(c.lines, "a.wcb"); }, "a.wcb", c.line, c.problem);
    }
}

} // namespace

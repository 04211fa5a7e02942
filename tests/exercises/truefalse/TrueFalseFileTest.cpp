/*
 * Tests ParseTrueFalseFile on vectors of lines made of two heading lines, a statement count, a
 * width and the statement lines. The tests check how a statement line splits into size code, truth
 * and text, how a heading breaks at each '@', how many statements are read, and which refusal each
 * bad input gives. ExpectRefusal runs the parse and checks the refusal's file name, 1-based line
 * and a fragment of its message.
 */
#include "exercises/truefalse/TrueFalseFile.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

// Labels of 5, 11 and 8 characters, never read.
std::vector<std::string> FileOf(std::vector<std::string> statements,
                                const std::string& trueHeading = "Prawda",
                                const std::string& falseHeading = "Fa\xb3sz") {
    std::vector<std::string> lines{
        "Nagl1" + std::string("0*") + trueHeading, "Nagl2" + std::string("0*") + falseHeading,
        "Ile zdan:  " + std::to_string(statements.size()), "Szerok: 300"};
    lines.insert(lines.end(), statements.begin(), statements.end());
    return lines;
}

struct StatementCase {
    const char* name;
    const char* line;
    int sizeCode;
    bool isTrue;
    std::string text;
};

// "<" and ">" are replaced before the answer letter is read. With no "<", as in "a>b>c", one pass
// replaces only the first ">". With one "<" there are two passes, so "<a> b> c>" keeps its third
// ">".
const StatementCase StatementCases[] = {
    {"true, one-line row", "0*P*Kot to rzeczownik.", 0, true, "Kot to rzeczownik."},
    {"false by F", "1*F*Biec to przymiotnik.", 1, false, "Biec to przymiotnik."},
    {"only a capital P is true", "2*p*Kot", 2, false, "Kot"},
    {"any other letter is false", "0*N*Kot", 0, false, "Kot"},
    {"no text", "0*P", 0, true, ""},
    {"quotes in pairs", "0*P*Wyraz <kot> i <pies>.", 0, true, "Wyraz \x84kot\x94 i \x84pies\x94."},
    // One pass per "<" and one more: a third ">" is never reached.
    {"closing marks beyond the passes stay", "0*F*<a> b> c>", 0, false,
     "\x84"
     "a\x94 b\x94 c>"},
    {"a closing mark without an opening one", "0*F*a>b>c", 0, false,
     "a\x94"
     "b>c"},
    {"the answer letter is read after the conversion", "0*<*x>", 0, false, "x\x94"},
};

TEST(TrueFalseFile, ReadsEachStatementLine) {
    for (const StatementCase& c : StatementCases) {
        SCOPED_TRACE(c.name);
        const TrueFalseFile file = ParseTrueFalseFile(FileOf({c.line}), "x.tf");
        ASSERT_EQ(file.Statements.size(), 1u);
        EXPECT_EQ(file.Statements[0].SizeCode, c.sizeCode);
        EXPECT_EQ(file.Statements[0].True, c.isTrue);
        EXPECT_EQ(file.Statements[0].Text, c.text);
        // Line is the statement's 1-based line number in the file.
        EXPECT_EQ(file.Statements[0].Line, 5);
    }
}

struct HeadingCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

// The space of each break stays at the end of the line before it, so "@@" gives two single-space
// lines and a final empty one. An empty heading is still one empty line.
const HeadingCase HeadingCases[] = {
    {"one line", "Prawda", {"Prawda"}},
    {"two lines keep the space of the break", "Zdanie@prawdziwe", {"Zdanie ", "prawdziwe"}},
    {"three lines", "To@jest@prawda", {"To ", "jest ", "prawda"}},
    {"breaks only", "@@", {" ", " ", ""}},
    {"empty heading", "", {""}},
};

TEST(TrueFalseFile, CutsHeadingsAtEachAt) {
    for (const HeadingCase& c : HeadingCases) {
        SCOPED_TRACE(c.name);
        // Only the false heading varies here; the fixed true heading "x" shows that the two are
        // not mixed up.
        const TrueFalseFile file = ParseTrueFalseFile(FileOf({"0*P*a"}, "x", c.text), "x.tf");
        EXPECT_EQ(file.Heading(MarkColumn::False), c.lines);
        EXPECT_EQ(file.Heading(MarkColumn::True), std::vector<std::string>{"x"});
    }
}

TEST(TrueFalseFile, ReadsAsManyStatementsAsTheCountSaysUpToTen) {
    const TrueFalseFile file =
        ParseTrueFalseFile({"Nagl1"
                            "0*P",
                            "Nagl2"
                            "0*F",
                            "Ile zdan:  2", "Szerok: 250", "0*P*a", "1*F*b", "2*P*not a statement"},
                           "x.tf");
    EXPECT_EQ(file.StatementWidth, 250);
    ASSERT_EQ(file.Statements.size(), 2u);
    EXPECT_EQ(file.Statements[1].Text, "b");
    EXPECT_EQ(file.Statements[1].Line, 6);
    EXPECT_EQ(
        ParseTrueFalseFile(FileOf(std::vector<std::string>(10, "0*P*a")), "x.tf").Statements.size(),
        10u);
}

struct ErrorCase {
    const char* name;
    std::vector<std::string> lines;
    int line;
    const char* problemPart;
};

// lineNumber counts from 1, so WithLine(3, …) replaces the count line.
std::vector<std::string> WithLine(int lineNumber, std::string line) {
    std::vector<std::string> lines = FileOf({"0*P*a", "0*F*b"});
    lines[static_cast<std::size_t>(lineNumber - 1)] = std::move(line);
    return lines;
}

const ErrorCase ErrorCases[] = {
    {"empty file", {}, 1, "brak wiersza, w którym ma stać nagłówek kolumny „prawda”"},
    {"no second heading", {"Nagl10*Prawda"}, 2, "nagłówek kolumny „fałsz”"},
    {"three breaks in the true heading", FileOf({"0*P*a"}, "a@b@c@d"), 1,
     "najwyżej 3 wiersze, czyli najwyżej 2 znaki „@”, a ma ich 3"},
    {"three breaks in the false heading", FileOf({"0*P*a"}, "a", "@@@"), 2, "a ma ich 3"},
    {"no count", WithLine(3, "Ile zdan:  "), 3, "ma stać liczba zdań"},
    {"count 0", WithLine(3, "Ile zdan:  0"), 3, "od 1 do 10"},
    {"count 11", FileOf(std::vector<std::string>(11, "0*P*a")), 3, "od 1 do 10, a wynosi 11"},
    {"width 0", WithLine(4, "Szerok: 0"), 4, "szerokość zdań ma wynosić od 1 do 640"},
    {"width beyond the screen", WithLine(4, "Szerok: 641"), 4, "od 1 do 640"},
    {"size code 3", WithLine(6, "3*F*b"), 6, "cyfrą wysokości wiersza od 0 do 2"},
    {"size code a letter", WithLine(5, "P*a"), 5, "od 0 do 2"},
    {"empty statement line", WithLine(6, ""), 6, "od 0 do 2"},
    {"statement missing", WithLine(3, "Ile zdan:  3"), 7, "brak zdania nr 3"},
};

TEST(TrueFalseFile, RefusesWhatItCannotShow) {
    for (const ErrorCase& c : ErrorCases) {
        SCOPED_TRACE(c.name);
        ExpectRefusal([&] { ParseTrueFalseFile(c.lines, "TF001_F.tf"); }, "TF001_F.tf", c.line,
                      c.problemPart);
    }
}

} // namespace

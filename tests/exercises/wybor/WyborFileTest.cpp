/*
 * Tests the reader of choice-exercise files. The format is line-based: a second instruction, a
 * passage line with its position and words, a mode, a counted list of answers (text, a star, a
 * right flag and, in mode 2, the number of the right choice), then a counted, comma-separated
 * choice list. Lines splits CRLF text into lines as the program does. ParseWyborFile takes those
 * lines and a file name, which the refusals quote along with a line number and a problem.
 */
#include "exercises/wybor/WyborFile.h"
#include "shell/TextLines.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

// Mode 2: which form is right, then its case.
const char* const Mode2File = "Drugie polecenie:Wybierz przypadek.\r\n"
                              "Tekst:   40,60,450,0,0,Widz\xea @ <psa> .\r\n"
                              "Tryb: 2\r\n"
                              "Odpowiedzi: 3\r\n"
                              "psa*1,2\r\n"
                              "!pies*0\r\n"
                              "psem*0\r\n"
                              "Ile wyrazow: 3\r\n"
                              "mianownik,biernik,narz\xea"
                              "dnik,\r\n";

std::vector<std::string> Lines(std::string_view text) {
    return splitLines(text);
}

TEST(WyborFileTest, ReadsEveryPart) {
    // Angle brackets around a word are turned into other bytes, and a leading "!" on an answer is
    // dropped and sets that answer's third field.
    const WyborFile file = ParseWyborFile(Lines(Mode2File), "W.wyb");
    EXPECT_EQ(file.StageTwoInstruction, "Wybierz przypadek.");
    EXPECT_EQ(file.Passage.Left, 40);
    EXPECT_EQ(file.Passage.Words, (std::vector<std::string>{"Widz\xea", "@", "\x84psa\x94", "."}));
    EXPECT_EQ(file.Mode, 2);
    EXPECT_EQ(file.Answers,
              (std::vector<ChoiceAnswer>{{"psa", true, false}, {"pies", false, true}, {"psem"}}));
    EXPECT_EQ(file.RightChoice, 2);
    // RightChoiceLine is the 1-based line of the right answer, which is where a bad choice number
    // is reported.
    EXPECT_EQ(file.RightChoiceLine, 5);
    // The trailing comma after the last choice adds no empty entry.
    EXPECT_EQ(file.Choices, (std::vector<std::string>{"mianownik", "biernik",
                                                      "narz\xea"
                                                      "dnik"}));
}

TEST(WyborFileTest, Mode1NeedsNoChoicesAndTheLastCommaMayBeLeftOut) {
    const WyborFile mode1 = ParseWyborFile(
        Lines("Drugie polecenie:\r\nTekst:   1,2,3,,,Ala\r\nTryb: 1\r\nOdpowiedzi: 1\r\n"
              "tak*1\r\nIle wyrazow: 0\r\n"),
        "W.wyb");
    EXPECT_EQ(mode1.Answers.size(), 1u);
    EXPECT_TRUE(mode1.Choices.empty());
    const WyborFile noLastComma = ParseWyborFile(
        Lines("Drugie polecenie:\r\nTekst:   1,2,3,,,Ala\r\nTryb: 2\r\nOdpowiedzi: 1\r\n"
              "tak*1,1\r\nIle wyrazow: 2\r\nraz,dwa\r\n"),
        "W.wyb");
    EXPECT_EQ(noLastComma.Choices, (std::vector<std::string>{"raz", "dwa"}));
}

// A missing line is reported as the line just after the last one (6 for a five-line file). A count
// out of range is reported on its own count line, before any of the counted lines are read.
TEST(WyborFileTest, RefusesWhatCannotBeRunNamingLineAndLimit) {
    const std::string eleven = [] {
        std::string answers;
        for (int i = 0; i < 11; ++i)
            answers += "a*0\r\n";
        return answers;
    }();
    const std::string head = "Drugie polecenie:x\r\nTekst:   1,2,3,,,Ala\r\nTryb: 2\r\n";
    const struct {
        const char* name;
        std::string file;
        int line;
        std::string problem;
    } cases[] = {
        {"empty file", "", 1, "drugie polecenie"},
        {"mode not a number", "Drugie polecenie:x\r\nTekst:   1,2,3,,,Ala\r\nTryb: dwa\r\n", 3,
         "tryb"},
        {"eleven answers", head + "Odpowiedzi: 11\r\n" + eleven, 4, "od 1 do 10"},
        {"no answers", head + "Odpowiedzi: 0\r\n", 4, "od 1 do 10"},
        {"answer line missing", head + "Odpowiedzi: 2\r\na*1,1\r\n", 6, "odpowiedź nr 2"},
        {"answer without a star", head + "Odpowiedzi: 1\r\na 1\r\n", 5, "gwiazdką"},
        {"right choice not a number", head + "Odpowiedzi: 1\r\na*1,x\r\n", 5, "numer dobrego"},
        {"choice count missing", head + "Odpowiedzi: 1\r\na*1,1\r\n", 6, "liczba słów"},
        {"ten choices", head + "Odpowiedzi: 1\r\na*1,1\r\nIle wyrazow: 10\r\na,b\r\n", 6,
         "od 0 do 9"},
        {"choices line missing", head + "Odpowiedzi: 1\r\na*1,1\r\nIle wyrazow: 2\r\n", 7,
         "słowa listy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ExpectRefusal checks that the refusal names the file, the line, and a text containing
        // the problem fragment.
        ExpectRefusal([&] { ParseWyborFile(Lines(c.file), "W.wyb"); }, "W.wyb", c.line, c.problem);
    }
}

} // namespace

/*
 * Parses the seven keyed lines of an exercise descriptor into an ExerciseDescriptor and checks how
 * it handles bad input. Each test starts from one valid file and swaps in a single line, so only
 * one rule is probed at a time. Broken or out-of-range input must raise a ContentError that
 * carries the file path, the 1-based line and a problem text. Defaults, optional trailing commas
 * and limits on numbers and folder escapes are each checked at their edges.
 */
#include "navigation/ExerciseDescriptor.h"
#include "shell/ContentError.h"

#include <gtest/gtest.h>

namespace {

// Returns a valid descriptor in file order; index i of the vector is reported as line i + 1.
std::vector<std::string> descriptorLines(std::string pictures = "Obrazki:   aaa",
                                         std::string advice = "Dobre rady: 0") {
    return {"Polecenie:20,20,530,MS Sans Serif,12,Wpisz <razem> albo osobno, jak trzeba.",
            "Ramka:30,120,520,330",
            "Tlo:tlo01",
            std::move(pictures),
            "Nieuzywany",
            std::move(advice),
            "R: Spacje"};
}

TEST(ExerciseDescriptor, ReadsEveryLineAfterItsKey) {
    const ExerciseDescriptor d = ExerciseDescriptor::Parse(descriptorLines(), "x.fcs");
    EXPECT_EQ(d.InstructionLeft, 20);
    EXPECT_EQ(d.InstructionTop, 20);
    EXPECT_EQ(d.InstructionWidth, 530);
    EXPECT_EQ(d.InstructionFont, "MS Sans Serif");
    EXPECT_EQ(d.InstructionFontSize, 12);
    // The text is everything after the fifth comma, its own commas included, with the marks around
    // the word turned into the bytes shown.
    EXPECT_EQ(d.InstructionText, "Wpisz \x84razem\x94 albo osobno, jak trzeba.");
    EXPECT_EQ(d.WorkAreaLeft, 30);
    EXPECT_EQ(d.WorkAreaTop, 120);
    EXPECT_EQ(d.WorkAreaWidth, 520);
    EXPECT_EQ(d.WorkAreaHeight, 330);
    EXPECT_EQ(d.BackgroundName, "tlo01");
    // The kind is whatever follows "R: " on the last line.
    EXPECT_EQ(d.KindName, "Spacje");
}

TEST(ExerciseDescriptor, TheHeightRunsToTheLineEndWithoutAFourthComma) {
    std::vector<std::string> lines = descriptorLines();
    lines[1] = "Ramka:1,2,3,4";
    // The height runs up to a fourth comma if one follows, otherwise to the line's end.
    EXPECT_EQ(ExerciseDescriptor::Parse(lines, "x.fcs").WorkAreaHeight, 4);
    lines[1] = "Ramka:1,2,3,44,";
    EXPECT_EQ(ExerciseDescriptor::Parse(lines, "x.fcs").WorkAreaHeight, 44);
}

TEST(ExerciseDescriptor, PicturesAndAdviceFollowTheirDefaults) {
    const struct {
        const char* name;
        std::string pictures;
        std::string advice;
        std::string picture1;
        std::string picture2;
        std::vector<std::string> pages;
    } cases[] = {
        {"aaa before the equals sign",
         "Obrazki:   aaa=kotek",
         "Dobre rady: 0",
         "_PCb_def",
         "kotek",
         {}},
        {"empty", "Obrazki:   ", "Dobre rady: 1", "_PCb_def", "_CB_def", {}},
        {"one picture", "Obrazki:    pies ", "Dobre rady: X001_WS", "pies", "_CB_def", {"X001_WS"}},
        {"two pages", "Obrazki:   a = b", "Dobre rady: R01,R02,", "a", "b", {"R01", "R02"}},
        {"last page without comma",
         "Obrazki:   a=aaa",
         "Dobre rady: R01,R02",
         "a",
         "_CB_def",
         {"R01", "R02"}},
    };
    // A bare "aaa" on either side of "=", or no name at all, falls back to "_PCb_def" for the
    // first picture and "_CB_def" for the second, and spaces around names are dropped. An advice
    // line of "0" or "1" gives no pages, while a comma list gives one page per name, with or
    // without a trailing comma.
    for (const auto& c : cases) {
        const ExerciseDescriptor d =
            ExerciseDescriptor::Parse(descriptorLines(c.pictures, c.advice), "x.fcs");
        EXPECT_EQ(d.DescriptorPicture1, c.picture1) << c.name;
        EXPECT_EQ(d.DescriptorPicture2, c.picture2) << c.name;
        EXPECT_EQ(d.AdviceList, c.pages) << c.name;
    }
}

TEST(ExerciseDescriptor, BrokenFilesNameTheLine) {
    std::vector<std::string> shortFile = descriptorLines();
    // Cutting the file to six lines makes the parser report the first missing line, 7.
    shortFile.resize(6);
    std::vector<std::string> badWidth = descriptorLines();
    badWidth[0] = "Polecenie:20,20,szeroko,Arial CE,12,Tekst";
    std::vector<std::string> badHeight = descriptorLines();
    badHeight[1] = "Ramka:30,120,520,";
    const struct {
        const char* name;
        std::vector<std::string> lines;
        int line;
    } cases[] = {{"six lines", shortFile, 7},
                 {"width not a number", badWidth, 1},
                 {"no height", badHeight, 2}};
    for (const auto& c : cases) {
        try {
            ExerciseDescriptor::Parse(c.lines, "/inst/1_FL/x.fcs");
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "/inst/1_FL/x.fcs") << c.name;
            EXPECT_EQ(error.line(), c.line) << c.name << ": " << error.problem();
        }
    }
}

// Numbers no screen can use would overflow the arithmetic that places them, and names that climb
// out of their folder would open any file of the machine.
TEST(ExerciseDescriptor, NumbersOutOfRangeAndNamesOutOfTheirFolderAreRefused) {
    const struct {
        const char* name;
        std::size_t line;
        std::string text;
        const char* problem;
    } cases[] = {
        {"a huge font size", 0, "Polecenie:20,20,530,Arial CE,99999999,Tekst", "wielkość czcionki"},
        {"a font size of 0", 0, "Polecenie:20,20,530,Arial CE,0,Tekst", "wielkość czcionki"},
        {"an instruction far left", 0, "Polecenie:-2147483648,20,530,Arial CE,12,Tekst",
         "lewa krawędź"},
        {"a work area at the largest x", 1, "Ramka:2147483647,120,520,330", "lewa krawędź"},
        {"a work area too wide", 1, "Ramka:30,120,10001,330", "szerokość"},
        {"a work area too high", 1, "Ramka:30,120,520,-10001", "wysokość"},
        {"a background above the folder", 2, "Tlo:..\\..\\..\\etc\\tlo", "obrazek tła"},
        {"a picture above the folder", 3, "Obrazki:   a=../../x", "obrazek"},
        {"an advice page above the folder", 5, "Dobre rady: R01,..\\Login\\1\\dane",
         "strona dobrych rad"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = descriptorLines();
        lines[c.line] = c.text;
        try {
            ExerciseDescriptor::Parse(lines, "/inst/1_FL/x.fcs");
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "/inst/1_FL/x.fcs") << c.name;
            // Errors count lines from 1, so each one is the vector index plus one.
            EXPECT_EQ(error.line(), static_cast<int>(c.line) + 1) << c.name;
            EXPECT_NE(error.problem().find(c.problem), std::string::npos)
                << c.name << ": " << error.problem();
        }
    }
}

TEST(ExerciseDescriptor, TheEdgesOfTheRangesAreRead) {
    std::vector<std::string> lines = descriptorLines();
    // Coordinates of -10000 and 10000 and a font size of 1000 are still accepted. Font sizes of 0
    // and 99999999, a width of 10001, a height of -10001 and the int extremes are refused.
    lines[0] = "Polecenie:-10000,10000,530,Arial CE,1000,Tekst";
    lines[1] = "Ramka:10000,-10000,520,330";
    // ".." is accepted when it stays inside the folder: going into obrazy and back up lands on
    // tlo01 beside it.
    lines[2] = "Tlo:obrazy\\..\\tlo01";
    const ExerciseDescriptor d = ExerciseDescriptor::Parse(lines, "x.fcs");
    EXPECT_EQ(d.InstructionLeft, -10000);
    EXPECT_EQ(d.InstructionFontSize, 1000);
    EXPECT_EQ(d.WorkAreaLeft, 10000);
    EXPECT_EQ(d.WorkAreaTop, -10000);
    EXPECT_EQ(d.BackgroundName, "obrazy\\..\\tlo01");
}

} // namespace

/*
 * Checks that ResultTable reads a pupil's result file against the catalogue and writes it back.
 * Each catalogue entry gets one row holding its percent, date and runs, then one point value for
 * each position the entry has: its own and one per component. Rows are written back byte for byte,
 * rows the catalogue no longer covers are kept unchanged, and entries the file lacks are added as
 * empty rows. SetPoints and ResetEntryPoints keep TotalPoints in step. A file that cannot be read
 * raises ContentError naming the file, the line counted from 1 and the field.
 */
#include "users/ResultTable.h"
#include "navigation/Catalogue.h"
#include "shell/ContentError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A plain exercise, a test of two components, another plain exercise.
ExerciseCatalogue ThreeEntries() {
    // Five catalogue lines make three entries: the .B and .C lines are components of zdanie_S, so
    // its row carries three point values.
    return ExerciseCatalogue::Parse(
        {"rzeczownik_F =Rzeczownik=x=(s)= =2=",
         "zdanie_S =Test ze sk\xb3"
         "adni=x=(s)= =2=",
         "podmiot_S =.B Podmiot=x=(s)= =2=", "orzeczenie_S =.C Orzeczenie=x=(s)= =4=",
         "g\xb3oski_FO =G\xb3oski=x=(s)= =1="},
        "_Spis.txt");
}

TEST(ResultTable, AFileReadAndWrittenAgainKeepsEveryByte) {
    const ExerciseCatalogue catalogue = ThreeEntries();
    // After the name come percent, date, runs and points; dates in two styles are kept as text.
    const std::vector<std::string> lines{
        "rzeczownik_F=75=2024-03-05=3=6=",
        "zdanie_S=94=05.03.2024=12=8=6=16=",
        "g\xb3oski_FO=0=00-00-00=0=0=",
    };
    const ResultTable table = ResultTable::Parse(lines, "dane.txt", catalogue);
    EXPECT_EQ(table.Format(catalogue), lines);
    // 6 + (8 + 6 + 16) + 0 = 36.
    EXPECT_EQ(table.TotalPoints(), 36);
    EXPECT_EQ(table.Row(2).ResultPercent, 94);
    EXPECT_EQ(table.Row(2).ResultDate, "05.03.2024");
    EXPECT_EQ(table.Row(2).ResultRuns, 12);
    // Index 2 is the second component; index 0 holds the entry's own 8.
    EXPECT_EQ(table.Row(2).ResultPoints[2], 16);
}

// Rows past the catalogue's entries count only their first point value and are written back as
// read, leading zeros and the non-number x included. Against shrunk, zdanie_S has no components
// and counts only its 8, giving 6 + 8 + 4 + 3. With one component it also counts its 6. The 16 and
// the 9 are never counted.
TEST(ResultTable, WhatTheCatalogueNoLongerListsIsWrittenBackUnchanged) {
    const std::vector<std::string> lines{
        "rzeczownik_F=75=2024-03-05=3=6=",
        "zdanie_S=94=05.03.2024=12=8=6=16=",
        "g\xb3oski_FO=0=00-00-00=0=4=",
        "przymiotnik_F=007=01.02.2024=2=03=9=x=",
    };
    const ExerciseCatalogue shrunk = ExerciseCatalogue::Parse(
        {"rzeczownik_F =Rzeczownik=x=(s)= =2=", "zdanie_S =Test=x=(s)= =2="}, "_Spis.txt");
    const ExerciseCatalogue lostComponents =
        ExerciseCatalogue::Parse({"rzeczownik_F =Rzeczownik=x=(s)= =2=",
                                  "zdanie_S =Test=x=(s)= =2=", "podmiot_S =.B Podmiot=x=(s)= =2="},
                                 "_Spis.txt");
    const struct {
        const char* name;
        const ExerciseCatalogue& catalogue;
        long long total;
    } cases[] = {
        {"fewer entries", shrunk, 6 + 8 + 4 + 3},
        {"a test with fewer components", lostComponents, 6 + 8 + 6 + 4 + 3},
    };
    for (const auto& c : cases) {
        ResultTable table = ResultTable::Parse(lines, "dane.txt", c.catalogue);
        EXPECT_EQ(table.TotalPoints(), c.total) << c.name;
        EXPECT_EQ(table.Format(c.catalogue), lines) << c.name;
        // Changing a listed entry rewrites its own row only; the row beyond the catalogue stays as
        // read.
        table.SetPoints(2, 0, 12);
        EXPECT_EQ(table.Format(c.catalogue)[3], lines[3]) << c.name;
    }
}

// A teacher who appends exercises to the catalogue must not leave older pupils with rows the
// choosers cannot find by name.
TEST(ResultTable, EntriesBeyondTheFileReadAsANewPupilsUnderTheirNames) {
    // The missing entries come back under their names with one zero per position, three for the
    // test entry. After the third entry gets 4 points and the table is written and read again, the
    // total is 6 + 4 = 10.
    const ExerciseCatalogue catalogue = ThreeEntries();
    ResultTable table =
        ResultTable::Parse({"rzeczownik_F=75=2024-03-05=3=6="}, "dane.txt", catalogue);
    EXPECT_EQ(table.Format(catalogue), (std::vector<std::string>{
                                           "rzeczownik_F=75=2024-03-05=3=6=",
                                           "zdanie_S=0=00-00-00=0=0=0=0=",
                                           "g\xb3oski_FO=0=00-00-00=0=0=",
                                       }));
    table.SetPoints(3, 0, 4);
    const ResultTable reread = ResultTable::Parse(table.Format(catalogue), "dane.txt", catalogue);
    EXPECT_EQ(reread.Row(3).ResultName, "g\xb3oski_FO");
    EXPECT_EQ(reread.TotalPoints(), 10);
}

// A new pupil's rows hold 0 percent, the date 00-00-00, no runs and zero points.
TEST(ResultTable, ANewPupilHasEveryEntryWithoutResults) {
    const ExerciseCatalogue catalogue = ThreeEntries();
    const ResultTable table = ResultTable::NewPupil(catalogue);
    EXPECT_EQ(table.Format(catalogue), (std::vector<std::string>{
                                           "rzeczownik_F=0=00-00-00=0=0=",
                                           "zdanie_S=0=00-00-00=0=0=0=0=",
                                           "g\xb3oski_FO=0=00-00-00=0=0=",
                                       }));
    EXPECT_EQ(table.TotalPoints(), 0);
}

TEST(ResultTable, PointsChangesKeepThePupilsTotal) {
    const ExerciseCatalogue catalogue = ThreeEntries();
    ResultTable table =
        ResultTable::Parse({"rzeczownik_F=75=2024-03-05=3=6=", "zdanie_S=94=05.03.2024=12=8=6=16=",
                            "g\xb3oski_FO=0=00-00-00=0=4="},
                           "dane.txt", catalogue);
    // 6 + 30 + 4 = 40.
    ASSERT_EQ(table.TotalPoints(), 40);

    // Zeroes the three point values of entry 2 and leaves the rest of its row alone, so the total
    // drops by 30 to 10.
    table.ResetEntryPoints(2, 2);
    EXPECT_EQ(table.TotalPoints(), 10);
    EXPECT_EQ(table.Format(catalogue)[1], "zdanie_S=94=05.03.2024=12=0=0=0=");

    // Entry 1's 6 becomes 8, raising the total by 2 to 12; setting it a second time changes
    // nothing more.
    table.SetPoints(1, 0, 8);
    table.SetPoints(1, 0, 8); // replaces, never adds
    EXPECT_EQ(table.TotalPoints(), 12);
    EXPECT_EQ(table.Row(1).ResultPoints[0], 8);
}

// The problem names the field that failed. A missing component value is reported as that
// component's points, a plain line without its final equals sign as its points, an empty line as
// its name, and a value too large for the runs as the runs.
TEST(ResultTable, AFileThatCannotBeReadNamesTheLine) {
    const ExerciseCatalogue catalogue = ThreeEntries();
    const std::string good = "rzeczownik_F=75=2024-03-05=3=6=";
    const struct {
        const char* name;
        std::vector<std::string> lines;
        int line;
        const char* problem;
    } cases[] = {
        {"a percent of letters", {"rzeczownik_F=sto=2024-03-05=3=6="}, 1, "procent"},
        {"runs with a blank", {good, "zdanie_S=94=05.03.2024=1 2=8=6=16="}, 2, "liczba uruchomień"},
        {"a component's points",
         {good, "zdanie_S=94=05.03.2024=12=8=6x=16="},
         2,
         "punkty składnika 1"},
        {"fewer component values than the catalogue lists",
         {good, "zdanie_S=94=05.03.2024=12=8=6="},
         2,
         "punkty składnika 2"},
        {"a plain line without the final equals sign",
         {good, "zdanie_S=94=05.03.2024=12=8=6=16=", "g\xb3oski_FO=0=00-00-00=0=0"},
         3,
         "punkty ćwiczenia"},
        {"an empty line", {good, ""}, 2, "nazwa"},
        {"a number too large",
         {"rzeczownik_F=75=2024-03-05=99999999999=6="},
         1,
         "liczba uruchomień"},
    };
    for (const auto& c : cases) {
        try {
            ResultTable::Parse(c.lines, "/szkola/Login/ola/dane.txt", catalogue);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "/szkola/Login/ola/dane.txt") << c.name;
            EXPECT_EQ(error.line(), c.line) << c.name;
            EXPECT_NE(error.problem().find(c.problem), std::string::npos)
                << c.name << ": " << error.problem();
        }
    }
}

TEST(ResultTable, EveryCatalogueEntryHasItsRow) {
    // MaxEntries copies of one line make a catalogue at its limit; the duplicate names are still
    // separate entries, one row each.
    std::vector<std::string> spis(ExerciseCatalogue::MaxEntries, "cw_F =Cw=x=(s)= =1=");
    const ExerciseCatalogue catalogue = ExerciseCatalogue::Parse(spis, "_Spis.txt");
    std::vector<std::string> lines(ExerciseCatalogue::MaxEntries, "cw_F=0=00-00-00=0=4=");
    ResultTable table = ResultTable::Parse(lines, "dane.txt", catalogue);
    EXPECT_EQ(table.TotalPoints(), 4 * ExerciseCatalogue::MaxEntries);
    // Rows are numbered from 1, so the last row is number MaxEntries.
    table.SetPoints(ExerciseCatalogue::MaxEntries, 0, 3);
    EXPECT_EQ(table.Format(catalogue).back(), "cw_F=0=00-00-00=0=3=");

    // One line more than the limit is refused, at the line just past it.
    lines.push_back(lines.back());
    try {
        ResultTable::Parse(lines, "dane.txt", catalogue);
        ADD_FAILURE() << "a line beyond the table was accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.line(), ExerciseCatalogue::MaxEntries + 1);
        EXPECT_NE(error.problem().find("1500"), std::string::npos);
    }
}

} // namespace

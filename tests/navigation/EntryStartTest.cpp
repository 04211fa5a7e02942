/*
 * Checks the two helpers that start an entry. ShortDate turns a year, month and day into a
 * "yy-mm-dd" string. RecordStart updates one ResultTable row from a catalogue entry and a date.
 * Rows are read from "="-separated lines and written back with Format, so the tests compare both
 * the row fields and the formatted line.
 */
#include "navigation/EntryStart.h"
#include "navigation/Catalogue.h"
#include "users/ResultTable.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryStart, DatesAreTwoDigitsEach) {
    EXPECT_EQ(ShortDate(2026, 3, 9), "26-03-09");
    EXPECT_EQ(ShortDate(2000, 12, 31), "00-12-31");
    // Only the last two digits of the year are kept, so 2109 gives "09".
    EXPECT_EQ(ShortDate(2109, 1, 1), "09-01-01");
}

// A plain exercise and a test of two components, both run before.
struct EntryStartFixture : ::testing::Test {
    const ExerciseCatalogue catalogue = ExerciseCatalogue::Parse(
        {"a_F =A=x=(s)= =2=", "t_S =Test=x=(s)= =2=", "b_S =.B b=x=(s)= =1=",
         "c_S =.C c=x=(s)= =4=", "n_F =Nowe=x=(s)= =1="},
        "_Spis.txt");
    ResultTable results = ResultTable::Parse({"a_F=100=25-01-01=1=8=", "t_S=94=25-02-02=2=8=6=16="},
                                             "dane.txt", catalogue);
};

TEST_F(EntryStartFixture, AStartDatesAndCountsTheRowAndTakesTheOldPointsOff) {
    // 38 is a_F's 8 plus t_S's 8, 6 and 16.
    ASSERT_EQ(results.TotalPoints(), 38);
    RecordStart(results, 2, catalogue.Entry(2), "26-03-09");
    const ResultRow& row = results.Row(2);
    EXPECT_EQ(row.ResultDate, "26-03-09");
    EXPECT_EQ(row.ResultRuns, 3);
    EXPECT_EQ(row.ResultPoints[0] + row.ResultPoints[1] + row.ResultPoints[2], 0);
    // Only t_S's 30 points leave the total; a_F's 8 stay.
    EXPECT_EQ(results.TotalPoints(), 8);
    // The last percentage stays until the entry ends again.
    EXPECT_EQ(row.ResultPercent, 94);
    EXPECT_EQ(row.ResultName, "t_S");
    EXPECT_EQ(results.Row(1).ResultPoints[0], 8);
}

TEST_F(EntryStartFixture, RunCountsStopAtTheirLargestValue) {
    const struct {
        const char* runs;
        int after;
    } cases[] = {{"2147483646", 2147483647}, {"2147483647", 2147483647}, {"-1", 0}};
    for (const auto& c : cases) {
        ResultTable table = ResultTable::Parse({std::string("a_F=100=25-01-01=") + c.runs + "=8="},
                                               "dane.txt", catalogue);
        RecordStart(table, 1, catalogue.Entry(1), "26-03-09");
        EXPECT_EQ(table.Row(1).ResultRuns, c.after) << c.runs;
        EXPECT_EQ(table.Format(catalogue)[0], "a_F=100=26-03-09=" + std::to_string(c.after) + "=0=")
            << c.runs;
    }
}

TEST_F(EntryStartFixture, ARowTheFileDidNotHoldTakesTheEntrysName) {
    // Entry 3 is n_F because the dotted component lines get no entry number, and the table held no
    // row 3 before.
    RecordStart(results, 3, catalogue.Entry(3), "26-03-09");
    EXPECT_EQ(results.Row(3).ResultName, "n_F");
    EXPECT_EQ(results.Row(3).ResultRuns, 1);
    EXPECT_EQ(results.Format(catalogue).back(), "n_F=0=26-03-09=1=0=");
}

} // namespace

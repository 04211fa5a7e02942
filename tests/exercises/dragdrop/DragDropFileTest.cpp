/*
 * Tests ParseDragDropFile on the lines of a .ddr file. A full file is read back into a
 * DragDropFile. Refusals name the 1-based line and either the allowed range or the missing part.
 * Items whose column the table lacks are kept, not refused. Lines gives a valid fifteen-line file
 * that each case changes in one place.
 */
#include "exercises/dragdrop/DragDropFile.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

const std::string Name = "DD001_F.ddr";

// Two columns, "rz" and "ż" (Windows-1250), three rows, a wrapping pool of three items.
std::vector<std::string> Lines() {
    return {"Kolumny:2",
            "Wiersz:3",
            "Wysokos:20",
            "Szerokos:100",
            "Naglowki wpis:0",
            "rz",
            "\xbf",
            "Uklad:  0",
            "Lewo: 40",
            "Gora: 300",
            "Szerokos:500",
            "Liczba wyr:3",
            "rzeka,1",
            "\xbf"
            "aba, 2",
            "morze,1"};
}

TEST(DragDropFile, ReadsTheTableThePoolAndTheItems) {
    const DragDropFile file = ParseDragDropFile(Lines(), Name);
    EXPECT_EQ(file.Columns, 2);
    EXPECT_EQ(file.Rows, 3);
    EXPECT_EQ(file.RowHeight, 20);
    EXPECT_EQ(file.ColumnWidth, 100);
    EXPECT_FALSE(file.TypeHeadings);
    EXPECT_EQ(file.Headings, (std::vector<std::string>{"rz", "\xbf"}));
    EXPECT_FALSE(file.VerticalPool);
    EXPECT_EQ(file.PoolLeft, 40);
    EXPECT_EQ(file.PoolTop, 300);
    EXPECT_EQ(file.PoolWidth, 500);
    ASSERT_EQ(file.Items.size(), 3u);
    EXPECT_EQ(file.Items[1].Text, "\xbf"
                                  "aba");
    // The blank after the comma in "aba, 2" is accepted.
    EXPECT_EQ(file.Items[1].Column, 2);
    // Line is 1-based: the second item is at index 13 of Lines, so its line is 14.
    EXPECT_EQ(file.Items[1].Line, 14);
}

TEST(DragDropFile, RefusesWhatCannotBeShownNamingLineAndLimit) {
    const struct {
        const char* name;
        std::size_t line; // 0-based index of the line to replace, or the size to cut to
        std::string text; // empty: cut the file there
        int reportedLine;
        std::string problem;
    } cases[] = {
        {"nine columns", 0, "Kolumny:9", 1, "od 1 do 8"},
        {"twenty-one body rows", 1, "Wiersz:22", 2, "od 2 do 21"},
        {"thirty-seven items", 11, "Liczba wyr:37", 12, "od 1 do 36"},
        {"no items", 11, "Liczba wyr:0", 12, "od 1 do 36"},
        {"a heading missing", 6, "", 7, "nagłówek kolumny 2"},
        {"an item missing", 14, "", 15, "wyraz nr 3"},
        {"an item without its comma", 12, "rzeka 1", 13, "przecinek"},
        {"a column that is no number", 12, "rzeka,pierwsza", 13, "numer kolumny"},
        {"an empty item", 12, ",1", 13, "pusty"},
        {"a row height of nought", 2, "Wysokos:0", 3, "wysokość wiersza"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = Lines();
        if (c.text.empty())
            lines.resize(c.line);
        else
            lines[c.line] = c.text;
        ExpectRefusal([&] { ParseDragDropFile(lines, Name); }, Name, c.reportedLine, c.problem);
    }
}

TEST(DragDropFile, KeepsAnItemOfAColumnTheTableLacks) {
    std::vector<std::string> lines = Lines();
    // Columns 0 and 3 lie outside the table's two columns, yet parsing keeps them. The
    // registration check warns of them instead.
    lines[12] = "rzeka,0";
    lines[14] = "morze,3";
    const DragDropFile file = ParseDragDropFile(lines, Name);
    EXPECT_EQ(file.Items[0].Column, 0);
    EXPECT_EQ(file.Items[2].Column, 3);
}

} // namespace

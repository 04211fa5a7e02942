#pragma once

#include <array>
#include <string>
#include <vector>

// One cell of the declension table: one or two accepted forms, each with a "$" before every
// letter the pupil marks in the second phase.
struct PrzypadkiCell {
    std::vector<std::string> Answers;
};

// A ".mdc" file as written: the words to decline, each through the seven cases.
struct PrzypadkiFile {
    static constexpr int MaxColumns = 5;
    static constexpr int Rows = 7;

    std::string StageTwoInstruction;
    int Mode = 1; // 1: forms only; 2: forms, then marking letters
    std::vector<std::string> Headings;
    int WordLeft = 0; // the free bold label, in screen pixels
    int WordTop = 0;
    std::string Word;
    std::vector<std::array<PrzypadkiCell, Rows>> Columns;
    std::vector<int> ColumnLines; // the file line of each column, for messages
};

// Reads a ".mdc" file from its lines (Windows-1250 bytes). Anything the table could not hold
// or run with raises a ContentError naming `fileName`, the line and the limit.
PrzypadkiFile ParsePrzypadkiFile(const std::vector<std::string>& lines,
                                 const std::string& fileName);

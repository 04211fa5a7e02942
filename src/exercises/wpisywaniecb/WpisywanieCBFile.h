#pragma once

#include <string>
#include <vector>

// One row of the typing and choosing table.
struct WpisywanieCBRow {
    std::string Prompt;  // with its markup: a "$" word makes the next word italic blue
    std::string Answer;  // the word to type, a "$" before every letter marked in the second phase
    int RightChoice = 0; // 1-based; a number outside the choices is never matched
    int Line = 0;        // in the file, for messages
};

// A ".wcb" file as written.
struct WpisywanieCBFile {
    static constexpr int MaxRows = 12;
    static constexpr int MaxChoices = 9;

    std::string StageTwoInstruction;
    int Mode = 1; // 1: typing and choosing; 2: then marking letters of the typed words
    std::vector<std::string> Choices;
    bool TypingFirst = true; // the typing column left of the drop-down column
    std::string DropDownTitle;
    std::string TypingTitle;
    int Gap = 0; // pixels between the columns
    std::vector<WpisywanieCBRow> Rows;
};

// Reads a ".wcb" file from its lines (Windows-1250 bytes). Anything the table could not hold
// or run with raises a ContentError naming `fileName`, the line and the limit.
WpisywanieCBFile ParseWpisywanieCBFile(const std::vector<std::string>& lines,
                                       const std::string& fileName);

#pragma once

#include <array>
#include <string>
#include <vector>

// One line of a spaces exercise as its file gives it: up to three segments drawn side by side,
// exactly one of them editable, and the texts accepted for the editable one.
struct SpacjeLine {
    static constexpr int SegmentCount = 3;
    static constexpr int MaxAnswers = 5;

    std::array<std::string, SegmentCount> Segments; // as displayed; an absent segment is empty
    int Editable = 0;                               // 0-based index into Segments
    std::string Given;                              // the editable segment's text in the file
    std::vector<std::string> Answers;               // in file order, at most MaxAnswers
};

inline constexpr int SpacjeMaxLines = 20;

// Reads a ".spc" file from its lines (Windows-1250 bytes): an 11-character label and the line
// count, then one exercise line per file line. Anything the exercise could not be run with
// raises a ContentError naming `fileName` and the line.
std::vector<SpacjeLine> ParseSpacjeFile(const std::vector<std::string>& lines,
                                        const std::string& fileName);

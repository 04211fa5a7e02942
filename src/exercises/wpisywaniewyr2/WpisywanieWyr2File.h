#pragma once

#include <string>
#include <vector>

// One word of a gap passage as its file gives it. Markers that make gaps are not words.
struct Wyr2Word {
    // Ordinary words: quotation marks rewritten, leading tabs as indent marks, "*" kept until
    // drawing. Gaps: the placeholder, every "*" a space.
    std::string Text;
    bool Gap = false;
    bool NoSpaceBefore = false; // glued to the word before it
    bool NoSpaceAfter = false;  // glued to the word after it
    int Line = 0;               // the file line it stands on, 1-based
};

inline constexpr int Wyr2MaxWords = 300;
inline constexpr int Wyr2MaxGaps = 100;
inline constexpr int Wyr2MaxAnswers = 5;
// The most characters the edit box over a gap takes.
inline constexpr int Wyr2MaxTypedLength = 50;
// The slot number of the first line; a wider slot could not sit in the work area.
inline constexpr int Wyr2MaxSlotNumber = 500;

struct Wyr2File {
    int SlotWidth = 0; // in pixels: the number in the file + 2
    std::vector<Wyr2Word> Words;
    // Accepted answers of every gap in passage order; a gap the file gives no line for has none.
    std::vector<std::vector<std::string>> Answers;
    // The file line of each gap's answers; 0 when there is none.
    std::vector<int> AnswerLines;
    // The first non-empty answer line that has no gap to serve; 0 when there is none.
    int UnusedAnswerLine = 0;
};

// Reads a ".wp2" file from its lines (Windows-1250 bytes): an 11-character label and the slot
// width, the passage cut into words at single spaces up to a line "POPRAWNE:", then one line
// of "*"-separated answers per gap. A file the exercise could not be run with (no slot width,
// no gap, more words, gaps or answers than it holds, a marker with no word after it) raises a
// ContentError naming `fileName`, the line and the limit.
Wyr2File ParseWpisywanieWyr2File(const std::vector<std::string>& lines,
                                 const std::string& fileName);

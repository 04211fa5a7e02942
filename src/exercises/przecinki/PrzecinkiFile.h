#pragma once

#include <string>
#include <vector>

// One word of a comma exercise: the text shown and whether a comma belongs behind it.
struct PrzecinkiWord {
    std::string Text;           // the token with its first "," removed (Windows-1250)
    bool CommaExpected = false; // the token held a ","
    int Line = 0;               // the file line the token stands on, 1-based
    // Where the removed comma stood in the token (0-based); -1 when it held none. Anything
    // but the token's end means the author wrote a comma inside the word.
    int CommaAt = -1;
};

inline constexpr int PrzecinkiMaxWords = 300;

// Reads a ".znk" file from its lines (Windows-1250 bytes): free text cut into words at single
// spaces, line ends not counting. A text with more than PrzecinkiMaxWords words, or with no
// word at all (nowhere to put the comma cursor), raises a ContentError naming `fileName`, the
// line and the limit.
std::vector<PrzecinkiWord> ParsePrzecinkiFile(const std::vector<std::string>& lines,
                                              const std::string& fileName);

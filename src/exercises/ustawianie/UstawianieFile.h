#pragma once

#include <string>
#include <vector>

// One pair of a pair matching exercise as its file gives it.
struct UstawianiePair {
    std::string Left;  // Windows-1250, quotation marks already rewritten
    std::string Right; // empty when the line has no "*"
    bool HasSeparator = true;
    int Line = 0; // 1-based line of the file, for messages
};

inline constexpr int UstawianieMaxPairs = 10;

// Reads a ".ust" file from its lines (Windows-1250 bytes): an 11-character label and the pair
// count, then one pair per line, left text and right text cut at the first "*". A count that
// is not a number, lies outside 1..10 or promises more lines than the file has raises a
// ContentError naming `fileName` and the line.
std::vector<UstawianiePair> ParseUstawianieFile(const std::vector<std::string>& lines,
                                                const std::string& fileName);

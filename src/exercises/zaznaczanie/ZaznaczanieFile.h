#pragma once

#include <string>
#include <vector>

// One item of a word marking passage: a word, a marker or a group of words joined by "*", in
// file order.
struct ZaznaczanieItem {
    std::string Text;    // quotation marks replaced; leading tabs turned into indent marks
    bool ToMark = false; // the pupil has to mark it
    bool Locked = false; // a click on it marks nothing
    int Line = 0;        // the file line it comes from, 1-based
};

inline constexpr int ZaznaczanieMaxItems = 300;

// Reads a ".zaz" file from its lines (Windows-1250 bytes). Every word of a line is an item;
// "$" makes the next word of its line an item to mark, "@", "%", "^" and "|" are markers that
// lock the item after them ("@" locks itself). A file the exercise could not be run with
// (more than ZaznaczanieMaxItems items, a "$" with no word after it on its line) raises a
// ContentError naming `fileName` and the line.
std::vector<ZaznaczanieItem> ParseZaznaczanieFile(const std::vector<std::string>& lines,
                                                  const std::string& fileName);

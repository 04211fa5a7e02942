#pragma once

#include <string>
#include <string_view>
#include <vector>

// One word of a move-back passage as its file gives it.
struct CofanieWord {
    // Quotation marks rewritten, leading tabs as indent marks; a slot is "{}".
    std::string Text;
    // How many words earlier this word belongs; -1 for a word that stays where it is.
    int BackDistance = -1;
    // For a slot: how many words later the word that belongs here stands; -1 for any other word.
    int SlotDistance = -1;
    int Line = 0; // the file line it stands on, 1-based
};

inline constexpr int CofanieMaxWords = 300;
// A slot names its word with a single digit.
inline constexpr int CofanieMaxDistance = 9;
// The edit box is as wide as a slot; a wider one could not sit in the work area.
inline constexpr int CofanieMaxSlotWidth = 500;
// How many characters the pupil may type into a slot.
inline constexpr int CofanieMaxTypedLength = 20;
inline constexpr std::string_view CofanieSlotText = "{}";

struct CofanieFile {
    int SlotWidth = 0; // pixels
    std::vector<CofanieWord> Words;
    // The expected text of every slot, in passage order, and the file line it stands on.
    std::vector<std::string> Expected;
    std::vector<int> ExpectedLines;
    // The first non-blank line after the expected texts of all slots; 0 when there is none.
    int UnusedExpectedLine = 0;
};

// Reads a ".cof" file from its lines (Windows-1250 bytes): a 12-character label and the slot
// width, the passage cut into words at single spaces up to a line "POPRAWNE:", then one line of
// expected text per slot. A word "$n" is a slot for the word n places later. A file the exercise
// could not be run with raises a ContentError naming `fileName`, the line and the limit: no slot
// width, no slot, more words than the exercise holds, a slot whose distance is not a digit from
// 1 to 9, points past the passage's end or at a word that cannot be moved (a slot, an empty word,
// a line break), two slots claiming one word, and a slot without its expected text.
CofanieFile ParseCofanieFile(const std::vector<std::string>& lines, const std::string& fileName);

#pragma once

#include "shell/ContentError.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct DictionaryPageList;
struct MultimediaList;

// The four dictionaries, in the order their pages are listed and stepped through.
enum DictionaryId {
    AdviceDictionary,
    GrammarDictionary,
    LiteratureDictionary,
    BiographyDictionary
};
inline constexpr int DictionaryCount = 4;

struct DictionaryKind {
    const char* ListPrefix; // a line is listed in the chooser when its page name begins so
    const char* OpenPrefix; // and is a page of the dictionary when it begins so
    const char* Folder;     // below ContentRoot
    const char* Background; // of the page screen, below ContentRoot
};

const std::array<DictionaryKind, DictionaryCount>& Dictionaries();

// The fields of one line of the dictionary index, cut as every list of the program is cut:
// each "=" searched from the second character after the one before.
struct DictionaryLine {
    std::string PageName;   // field 1, as written
    std::string Title;      // field 2, as written (the chooser shows its blanks too)
    std::string Multimedia; // field 3, trimmed
    std::string Tail;       // the line from its second "=" to its end
};
DictionaryLine SplitDictionaryLine(std::string_view line);

// Why a line cannot serve as an index entry: it lacks one of its four "=", or something other
// than blanks follows the fourth (the chooser keeps the entry's number there). Empty when the
// line is sound.
std::string DictionaryLineProblem(std::string_view line);

// The dictionary a page name belongs to when the chooser lists it; -1 for none.
int ListedDictionary(std::string_view line);
// The dictionary whose pages the line belongs to when pages are opened and stepped through;
// -1 for none.
int PageDictionary(std::string_view line);

// The multimedia pages of an index line: the items of its field 3 that begin with "F" or "N",
// each with ".txt"; other items are passed over. Empties the list first.
void FillEntryMultimedia(std::string_view line, MultimediaList& multimedia);

// The page the index line `entry` (1-based) stands for, in the given dictionary's folder.
struct DictionaryPage;
DictionaryPage PageOfEntry(const std::vector<std::string>& index, int entry, int dictionary);

// Reads the dictionary index from the lines of its file: the lines the reference lists keep
// (five characters or more, not blank; "<" and ">" become the Polish quotation marks), at most
// 1500 of them, each with its four fields and nothing after the fourth "=", and at most 700
// dictionary pages among them. A line that breaks a rule refuses the file with a ContentError
// naming the line (and the limit); with a sink the refusal goes there instead, a broken line
// is kept and a limit ends the reading.
std::vector<std::string> ReadDictionaryIndex(const std::vector<std::string>& lines,
                                             const std::string& fileName,
                                             const RefusalSink& refused = ThrowRefusal);
inline constexpr int DictionaryPageCapacity = 700;

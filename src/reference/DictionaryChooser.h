#pragma once

#include "reference/DictionaryIndex.h"

#include <array>
#include <string>
#include <vector>

struct DictionaryPageList;
struct MultimediaList;

// Which dictionaries the pupil has switched on in the chooser; all four at first.
struct DictionarySwitches {
    std::array<bool, DictionaryCount> On{true, true, true, true};
    int Count() const;
};

// One row of the chooser's list: the title as the index holds it and one blank, the entry
// (the index line, 1-based) and the small picture of its dictionary.
struct DictionaryRow {
    std::string Text;
    int Entry;
    int Icon;
};

// The titles of the switched-on dictionaries in one alphabetical list. Titles that are the
// same stand together, ordered by the rest of their lines.
std::vector<DictionaryRow> BuildDictionaryRows(const std::vector<std::string>& index,
                                               const DictionarySwitches& switches);

// The row picture of an index line by the first letter of its page name: advice 0, literary
// terms 1, grammar 2, biographies 3; -1 for any other.
int DictionaryRowIcon(std::string_view line);

// The pages the page screen steps through when an entry is opened: every page of the
// switched-on dictionaries, dictionary by dictionary in index order; the opened entry's page
// becomes the current one and its multimedia pages fill the multimedia list.
void OpenDictionaryPages(const std::vector<std::string>& index, const DictionarySwitches& switches,
                         int entry, DictionaryPageList& pages, MultimediaList& multimedia);

// The first row at or after `from` whose text contains the typed text, both upper-cased in
// their ASCII letters only (Polish letters are compared as typed); -1 when there is none.
int FindDictionaryRow(const std::vector<DictionaryRow>& rows, std::string_view typed, int from);

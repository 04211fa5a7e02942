#pragma once

#include <string>
#include <vector>

// The multimedia pages an exercise or a dictionary page offers: text files below "\Extras\".
struct MultimediaList {
    static constexpr std::size_t Capacity = 10;
    std::vector<std::string> Pages; // file names with ".txt"
    int Current = 1;
};

// One page of the dictionary page screen's list.
struct DictionaryPage {
    int Line;           // its line in the dictionary index, 1-based
    std::string File;   // page file name with ".htm"
    std::string Folder; // "S_biog", "S_gram", "S_lite" or "S_pora"
    std::string Title;  // the index's title, trimmed
};

struct DictionaryPageList {
    static constexpr std::size_t Capacity = 700;
    std::vector<DictionaryPage> Pages;
    int Current = 0; // 0: none
};

// Fills the multimedia list from an attachment field (the items not starting with "B").
// An empty field leaves the list as it was. Answers whether the exercise has multimedia.
bool PrepareExerciseMultimedia(const std::string& attachments, MultimediaList& multimedia);

// Fills the dictionary page list with the biography pages of the dictionary index when the
// attachment field names a biography; the named one, when found, becomes current and its own
// multimedia pages fill the multimedia list. Answers whether the exercise has biographies.
bool PrepareExerciseBiographies(const std::string& attachments,
                                const std::vector<std::string>& dictionaryIndex,
                                DictionaryPageList& pages, MultimediaList& multimedia);

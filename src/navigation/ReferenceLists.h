#pragma once

#include "shell/ContentError.h"

#include <string>
#include <vector>

// One model essay: its page below "\S_wypr\", the title the list shows, the description
// shown under the list, and the biography page it points to (empty when none).
struct EssayListRow {
    std::string Page;
    std::string Title;
    std::string Description;
    std::string Biography;
};

// One multimedia page: its text file's name without ".txt", and its title.
struct MultimediaIndexRow {
    std::string Page;
    std::string Title;
};

// The three lists the reference screens read, loaded with the catalogue.
struct ReferenceLists {
    static constexpr int DictionaryIndexCapacity = 1500;
    static constexpr int EssayListCapacity = 100;
    static constexpr int MultimediaIndexCapacity = 250;
    // The equals signs that end the columns of an essay line and of a multimedia line.
    static constexpr int EssayListSeparators = 4;
    static constexpr int MultimediaIndexSeparators = 2;

    // Whether a list keeps a line: shorter than five characters or blank, it is skipped.
    static bool KeepsLine(const std::string& line);

    std::vector<std::string> DictionaryIndex;
    std::vector<EssayListRow> EssayList;
    std::vector<MultimediaIndexRow> MultimediaIndex;
};

// Each reader takes the lines of its file. Lines shorter than five characters or blank are
// skipped, "<" and ">" become the Polish quotation marks; a line beyond the list's capacity
// refuses the file with a ContentError naming the line and the limit. With a sink, that
// refusal goes to the sink instead and the reading ends there.
std::vector<std::string> ParseDictionaryIndex(const std::vector<std::string>& lines,
                                              const std::string& fileName,
                                              const RefusalSink& refused = ThrowRefusal);
std::vector<EssayListRow> ParseEssayList(const std::vector<std::string>& lines,
                                         const std::string& fileName,
                                         const RefusalSink& refused = ThrowRefusal);
std::vector<MultimediaIndexRow> ParseMultimediaIndex(const std::vector<std::string>& lines,
                                                     const std::string& fileName,
                                                     const RefusalSink& refused = ThrowRefusal);

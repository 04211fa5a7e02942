#pragma once

#include "shell/ContentError.h"

#include <string>
#include <vector>

// One further exercise of a test, run after the entry's own exercise.
struct CatalogueComponent {
    std::string ComponentName;
    std::string ComponentAttachments;
    std::string ComponentWeight;
    int Line = 0; // in _Spis.txt, for messages that point at it
};

// One exercise or test the choosers offer. Texts are Windows-1250 bytes.
struct CatalogueEntry {
    std::string EntryName;
    std::string EntryTitle;
    std::string EntryHandbookPage;
    std::string EntryAttachments;
    std::string EntryWeight;
    std::vector<CatalogueComponent> Components;
    int Line = 0; // in _Spis.txt, for messages that point at it

    int ComponentCount() const { return static_cast<int>(Components.size()); }
};

// Every exercise and test of the installation, numbered from 1 in file order.
class ExerciseCatalogue {
public:
    static constexpr int MaxEntries = 1500;
    static constexpr int MaxComponents = 30;
    // The equals signs that cut a line into its seven fields.
    static constexpr int SeparatorCount = 6;

    int Count() const { return static_cast<int>(m_entries.size()); }
    // 1-based, as the choosers, the launcher and the result files count.
    const CatalogueEntry& Entry(int number) const {
        return m_entries.at(static_cast<std::size_t>(number - 1));
    }
    const std::vector<CatalogueEntry>& Entries() const { return m_entries; }

    // Reads the lines of _Spis.txt. A component line before any entry, a 31st component
    // or a 1501st entry refuses the whole file with a ContentError naming the line. With a
    // sink that returns, the refused line is left out instead, and a 1501st entry ends the
    // reading, as everything after it lies beyond the limit.
    static ExerciseCatalogue Parse(const std::vector<std::string>& lines,
                                   const std::string& fileName,
                                   const RefusalSink& refused = ThrowRefusal);
    // Whether a line is read at all: shorter ones are skipped.
    static bool ReadsLine(const std::string& line);

private:
    std::vector<CatalogueEntry> m_entries;
};

// Whether a catalogue line names a component of the entry before it: it holds a full stop,
// a capital from B to W and a space anywhere within the reach of the search.
bool IsComponentLine(const std::string& line);

/*
 * Reads the lines of _Spis.txt into catalogue entries, each followed by the component lines that
 * belong to it. Each line read has its quotes rewritten and is then cut at its '=' separators. An
 * entry line opens a new entry, and a component line joins the last one. Breaches of the limits go
 * to the refusal sink; when it returns, the line is left out.
 */
#include "Catalogue.h"

#include "shell/ContentError.h"
#include "shell/Fields.h"
#include "shell/TextServices.h"

namespace {

constexpr std::size_t ShortestLine = 5;

// A title's first full stop and the character after it are the authors' markup, not text.
std::string TitleWithoutFullStop(std::string title) {
    // erase removes the stop and the character after it, so "A. Title" becomes "ATitle". A stop at
    // the end erases only itself, because the count is clamped.
    const std::size_t stop = title.find('.');
    if (stop != std::string::npos)
        title.erase(stop, 2);
    return title;
}

// s holds the separator positions. Fields 0, 1, 3, 4 and 5 are read, and the field between s[1]
// and s[2] is not used.
CatalogueEntry ReadEntry(const std::string& line, const std::vector<int>& s, int lineNumber) {
    CatalogueEntry entry;
    entry.Line = lineNumber;
    entry.EntryName = FieldBeforeLessOne(line, s[0]);
    entry.EntryTitle = TitleWithoutFullStop(FieldBetween(line, s[0], s[1]));
    // The handbook page is copied by CopyText from just past the third separator, three characters
    // short of the gap to the fourth, and then trimmed.
    entry.EntryHandbookPage = Trim(CopyText(line, s[2] + 1, s[3] - s[2] - 3));
    entry.EntryAttachments = FieldBetween(line, s[3], s[4]);
    entry.EntryWeight = FieldBetween(line, s[4], s[5]);
    return entry;
}

CatalogueComponent ReadComponent(const std::string& line, const std::vector<int>& s,
                                 int lineNumber) {
    // A component keeps only its name, attachments and weight.
    return {FieldBeforeLessOne(line, s[0]), FieldBetween(line, s[3], s[4]),
            FieldBetween(line, s[4], s[5]), lineNumber};
}

} // namespace

bool IsComponentLine(const std::string& line) {
    // Tries the markers ".B " through ".W ". A PosFrom result of 255, or one not above zero,
    // counts as no match.
    for (char letter = 'B'; letter <= 'W'; ++letter) {
        const std::string marker{'.', letter, ' '};
        const int result = PosFrom(1, line, marker);
        if (result != 255 && result > 0)
            return true;
    }
    return false;
}

bool ExerciseCatalogue::ReadsLine(const std::string& line) {
    // Lines shorter than five characters are skipped, empty lines among them.
    return line.size() >= ShortestLine;
}

ExerciseCatalogue ExerciseCatalogue::Parse(const std::vector<std::string>& lines,
                                           const std::string& fileName,
                                           const RefusalSink& refused) {
    ExerciseCatalogue catalogue;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (!ReadsLine(lines[index]))
            continue;
        // The number counts skipped lines too, so messages point at the file's real line.
        const int lineNumber = static_cast<int>(index) + 1;
        // Quotes are rewritten before the separators are searched, and the component test runs on
        // the rewritten line.
        const std::string line = RewriteLineQuotes(lines[index]);
        const std::vector<int> separators = SeparatorChain(line, "=", SeparatorCount);
        if (IsComponentLine(line)) {
            if (catalogue.m_entries.empty()) {
                refused(ContentError(fileName, lineNumber,
                                     "składnik testu przed pierwszą pozycją spisu"));
                continue;
            }
            CatalogueEntry& test = catalogue.m_entries.back();
            // With 30 components, each further component line is refused in turn.
            if (test.ComponentCount() == MaxComponents) {
                refused(ContentError(fileName, lineNumber,
                                     "test ma więcej niż " + std::to_string(MaxComponents) +
                                         " składników"));
                continue;
            }
            test.Components.push_back(ReadComponent(line, separators, lineNumber));
            continue;
        }
        if (catalogue.Count() == MaxEntries) {
            refused(ContentError(fileName, lineNumber,
                                 "spis ma więcej niż " + std::to_string(MaxEntries) + " pozycji"));
            // Reading stops, so no later line is read, whether entry or component.
            break;
        }
        catalogue.m_entries.push_back(ReadEntry(line, separators, lineNumber));
    }
    return catalogue;
}

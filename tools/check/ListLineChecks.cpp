/*
 * Finds catalogue and reference-list lines that the program's readers would split otherwise than
 * they look. Each line a reader keeps is first checked as raw text for quotation-mark characters
 * out of the search's reach. Its quotes are then rewritten the way the reader rewrites them, and
 * its chain of "=" separators is followed. Catalogue lines are also checked for a component marker
 * out of reach. Field names for the reports come from the arrays below, and static_asserts tie
 * their sizes to the readers' separator counts.
 */
#include "ListLineChecks.h"

#include "CheckContext.h"
#include "shell/Fields.h"

#include <span>

namespace {

// The search answers 255 for a match at this position, and every reader takes 255 as absent.
constexpr std::size_t UnseenPosition = 254;

// One name per field that the separators bound. An empty name makes the report give only the
// field's number.
constexpr std::string_view EntryFields[] = {"nazwa",      "tytuł", "", "strona podręcznika",
                                            "załączniki", "waga"};
// Same count as EntryFields, with only the first and last two fields named.
constexpr std::string_view ComponentFields[] = {"nazwa", "", "", "", "załączniki", "waga"};
constexpr std::string_view EssayFields[] = {"strona", "tytuł", "opis", "biografia"};
constexpr std::string_view MultimediaFields[] = {"strona", "tytuł"};

// Ties the name arrays to the readers. A changed separator count stops the build instead of
// misnaming fields in reports.
static_assert(std::size(EntryFields) == ExerciseCatalogue::SeparatorCount);
static_assert(std::size(EssayFields) == ReferenceLists::EssayListSeparators);
static_assert(std::size(MultimediaFields) == ReferenceLists::MultimediaIndexSeparators);

// position is 1-based; a line exactly position characters long qualifies.
bool HasAt(const std::string& line, std::size_t position, char c) {
    return line.size() >= position && line[position - 1] == c;
}

// Index 3 of EntryFields gives "pole 4. (strona podręcznika)", while index 2, whose name is empty,
// gives just "pole 3.".
std::string FieldName(std::span<const std::string_view> fields, std::size_t index) {
    std::string name = "pole " + std::to_string(index + 1) + ".";
    if (!fields[index].empty())
        name += " (" + std::string(fields[index]) + ")";
    return name;
}

// Follows the reader's chain of separators and reports the first one it will not find.
void CheckSeparators(const ListFile& file, int lineNumber, const std::string& line,
                     std::span<const std::string_view> fields, Report& report) {
    // One result per field: the separator's 1-based position, 255 when none was found (including
    // one sitting at the unseen 254th character), or -1 when the search began past the line's end.
    const std::vector<int> results = SeparatorChain(line, "=", static_cast<int>(fields.size()));
    int from = 1;
    for (std::size_t k = 0; k < results.size(); ++k) {
        if (results[k] != 255 && results[k] != -1) {
            // The next search starts just after this separator.
            from = results[k] + 1;
            continue;
        }
        const std::string field = FieldName(fields, k);
        // The failure is blamed on the blind spot only when the previous field ended at or before
        // 254 and the line really has "=" there. Anything else is a plain shortage of separators.
        if (results[k] == 255 && from >= 1 && from <= static_cast<int>(UnseenPosition) &&
            HasAt(line, UnseenPosition, '=')) {
            report.warning(file.name(), lineNumber,
                           "znak „=” na 254. pozycji jest poza zasięgiem wyszukiwania (program "
                           "szuka tylko w 253 pierwszych znakach wiersza); " +
                               field + " i dalsze pola zostaną przeczytane inaczej");
        } else {
            // A search that starts past the line's end answers -1, and the field ends at once.
            std::string message = "za mało separatorów „=” (jest " + std::to_string(k) + " z " +
                                  std::to_string(fields.size()) + "); " + field +
                                  (results[k] == -1 ? " będzie puste" : " sięga do końca wiersza");
            if (k + 1 < fields.size())
                message += ", a dalsze pola będą puste lub błędne";
            report.warning(file.name(), lineNumber, message);
        }
        // Only the first failure is reported, since every later field is misread as a consequence.
        return;
    }
}

void CheckQuotationMarks(const ListFile& file, int lineNumber, const std::string& line,
                         Report& report) {
    // The reader turns each mark into its quotation mark. A mark at 254 is not turned, nor are
    // later marks of that kind, so one warning is given per kind.
    const struct {
        char mark;
        const char* quote;
    } marks[] = {{'<', "„"}, {'>', "”"}};
    for (const auto& m : marks) {
        if (HasAt(line, UnseenPosition, m.mark))
            report.warning(file.name(), lineNumber,
                           std::string("znak ") + m.mark +
                               " na 254. pozycji jest poza zasięgiem wyszukiwania: ani on, ani "
                               "dalsze znaki " +
                               m.mark + " nie zamienią się w " + m.quote);
    }
}

void CheckComponentMarker(const ListFile& file, int lineNumber, const std::string& line,
                          Report& report) {
    // A component marker is ".", a letter from B to W and a space; here it sits at the 254th to
    // 256th characters.
    const bool markerUnseen = HasAt(line, UnseenPosition, '.') &&
                              line.size() > UnseenPosition + 1 && line[UnseenPosition] >= 'B' &&
                              line[UnseenPosition] <= 'W' && line[UnseenPosition + 1] == ' ';
    // Reported only when IsComponentLine does not already take the line as a component.
    if (markerUnseen && !IsComponentLine(line))
        report.warning(file.name(), lineNumber,
                       std::string("znacznik składnika „.") + line[UnseenPosition] +
                           " ” na 254. pozycji jest poza zasięgiem wyszukiwania; wiersz zostanie "
                           "przeczytany jako nowa pozycja spisu, nie jako składnik testu");
}

// Line numbers are 1-based and lines the given reader drops are skipped, so reports match what the
// reader sees.
template <typename Keeps, typename CheckLine>
void ForEachReadLine(const ListFile& file, Keeps keeps, CheckLine checkLine) {
    for (std::size_t index = 0; index < file.lines.size(); ++index) {
        if (keeps(file.lines[index]))
            checkLine(static_cast<int>(index) + 1, file.lines[index]);
    }
}

void CheckListLines(const ListFile& file, std::span<const std::string_view> fields,
                    Report& report) {
    ForEachReadLine(file, ReferenceLists::KeepsLine, [&](int lineNumber, const std::string& raw) {
        CheckQuotationMarks(file, lineNumber, raw, report);
        // An empty field list, passed for the dictionary index, means the line is not cut at "=",
        // so only the marks are checked.
        if (!fields.empty())
            CheckSeparators(file, lineNumber, RewriteLineQuotes(raw), fields, report);
    });
}

} // namespace

void CheckCatalogueLines(const CheckContext& context) {
    const ListFile& file = context.installation.catalogueFile;
    Report& report = context.report;
    ForEachReadLine(file, ExerciseCatalogue::ReadsLine,
                    [&](int lineNumber, const std::string& raw) {
                        CheckQuotationMarks(file, lineNumber, raw, report);
                        // The marker and the separators are checked on the rewritten line, since
                        // that is what the reader splits. The marks were checked on the raw line.
                        const std::string line = RewriteLineQuotes(raw);
                        CheckComponentMarker(file, lineNumber, line, report);
                        // Component and entry lines get different field names but the same count
                        // of six.
                        CheckSeparators(file, lineNumber, line,
                                        IsComponentLine(line) ? std::span(ComponentFields)
                                                              : std::span(EntryFields),
                                        report);
                    });
}

void CheckReferenceListLines(const CheckContext& context) {
    const Installation& installation = context.installation;
    CheckListLines(installation.dictionaryIndexFile, {}, context.report);
    CheckListLines(installation.essayListFile, EssayFields, context.report);
    CheckListLines(installation.multimediaIndexFile, MultimediaFields, context.report);
}

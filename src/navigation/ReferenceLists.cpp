/*
 * Parses the three reference lists line by line. ForEachKeptLine skips short or blank lines,
 * counts the kept ones against the list's capacity and hands each one, with its quotes rewritten,
 * to a per-list lambda. The essay and multimedia lambdas then split the line into trimmed fields
 * at its equals signs. On passing the capacity, the refusal sink gets a ContentError and reading
 * stops, and the rows read so far stay in the list.
 */
#include "ReferenceLists.h"

#include "shell/ContentError.h"
#include "shell/Fields.h"
#include "shell/TextServices.h"

namespace {

// Calls `read` with the converted text of every line a list keeps, up to its capacity.
template <typename Read>
void ForEachKeptLine(const std::vector<std::string>& lines, const std::string& fileName,
                     int capacity, const RefusalSink& refused, Read read) {
    // Only kept lines count toward the capacity. The error's line number is index + 1 over all
    // lines, skipped ones included, so it points at the line as it stands in the file.
    int kept = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        if (!ReferenceLists::KeepsLine(line))
            continue;
        // The test comes before the line is kept, so a file with exactly `capacity` kept lines
        // passes; with capacity 100, the 101st kept line is the one refused.
        if (kept == capacity) {
            refused(ContentError(fileName, static_cast<int>(index) + 1,
                                 "lista ma więcej niż " + std::to_string(capacity) + " pozycji"));
            return;
        }
        ++kept;
        read(RewriteLineQuotes(line));
    }
}

// The trimmed fields before each of the line's first `count` equals signs.
std::vector<std::string> TrimmedFields(const std::string& line, int count) {
    // The first field runs from the line's start; each further field is the text between two
    // consecutive signs. With count 2, a line yields the field before the first sign and the field
    // between the first and second, and any text after the last counted sign is dropped.
    const std::vector<int> separators = SeparatorChain(line, "=", count);
    std::vector<std::string> fields{Trim(CopyText(line, 1, separators[0] - 2))};
    for (int i = 1; i < count; ++i)
        fields.push_back(Trim(FieldBetween(line, separators[static_cast<std::size_t>(i - 1)],
                                           separators[static_cast<std::size_t>(i)])));
    return fields;
}

} // namespace

bool ReferenceLists::KeepsLine(const std::string& line) {
    // The length test applies to the untrimmed line: "abcd" is skipped although it is not blank,
    // while five blanks pass the length test and are then skipped by Trim.
    return line.size() >= 5 && !Trim(line).empty();
}

std::vector<std::string> ParseDictionaryIndex(const std::vector<std::string>& lines,
                                              const std::string& fileName,
                                              const RefusalSink& refused) {
    std::vector<std::string> index;
    ForEachKeptLine(lines, fileName, ReferenceLists::DictionaryIndexCapacity, refused,
                    [&index](std::string line) { index.push_back(std::move(line)); });
    return index;
}

std::vector<EssayListRow> ParseEssayList(const std::vector<std::string>& lines,
                                         const std::string& fileName, const RefusalSink& refused) {
    std::vector<EssayListRow> essays;
    ForEachKeptLine(lines, fileName, ReferenceLists::EssayListCapacity, refused,
                    [&essays](const std::string& line) {
                        std::vector<std::string> fields =
                            TrimmedFields(line, ReferenceLists::EssayListSeparators);
                        // EssayListSeparators is 4, so TrimmedFields returns exactly four fields:
                        // page, title, description and biography, in that order.
                        essays.push_back({std::move(fields[0]), std::move(fields[1]),
                                          std::move(fields[2]), std::move(fields[3])});
                    });
    return essays;
}

std::vector<MultimediaIndexRow> ParseMultimediaIndex(const std::vector<std::string>& lines,
                                                     const std::string& fileName,
                                                     const RefusalSink& refused) {
    std::vector<MultimediaIndexRow> pages;
    ForEachKeptLine(lines, fileName, ReferenceLists::MultimediaIndexCapacity, refused,
                    [&pages](const std::string& line) {
                        std::vector<std::string> fields =
                            TrimmedFields(line, ReferenceLists::MultimediaIndexSeparators);
                        // MultimediaIndexSeparators is 2, so there are exactly two fields: page
                        // and title.
                        pages.push_back({std::move(fields[0]), std::move(fields[1])});
                    });
    return pages;
}

/*
 * Cuts dictionary index lines into their "="-separated fields and tells which dictionary a line
 * belongs to by the prefix of its page name. Kinds holds each dictionary's two prefixes and its
 * folders. ListedDictionary and PageDictionary choose which prefix to test through a member
 * pointer. SplitDictionaryLine feeds page building and the multimedia lists. ReadDictionaryIndex
 * parses the lines, then walks the file again to report each faulty line with its number and to
 * enforce the page limit.
 */
#include "DictionaryIndex.h"

#include "navigation/Attachments.h"
#include "navigation/ReferenceLists.h"
#include "shell/Fields.h"
#include "shell/TextServices.h"

namespace {

// Four "=" are looked for in every line, both when splitting and when checking.
constexpr int FieldCount = 4;

// The order matches DictionaryId, since the ids index this array.
const std::array<DictionaryKind, DictionaryCount> Kinds = {{
    {"P_", "P_", "S_pora", "\\Back\\Slowniki.bmp"},
    {"G_", "G", "S_gram", "\\Back\\Slownik2.bmp"},
    {"L_", "L", "S_lite", "\\Back\\Slownik3.bmp"},
    {"B_", "B", "S_biog", "\\Back\\Slownik4.bmp"},
}};

// Both 0 and 255 mean the separator was not found; every field test below goes through here.
bool Found(int separator) {
    return separator > 0 && separator != 255;
}

// The first dictionary in Kinds order whose chosen prefix begins the line wins. Matching starts at
// the first character, so a leading blank keeps a line out of every dictionary. A line "Gram" is a
// grammar page (prefix "G") but is not listed in the chooser, which needs "G_".
int DictionaryByPrefix(std::string_view line, const char* DictionaryKind::*prefix) {
    for (int id = 0; id < DictionaryCount; ++id) {
        if (line.starts_with(Kinds[static_cast<std::size_t>(id)].*prefix))
            return id;
    }
    return -1;
}

} // namespace

const std::array<DictionaryKind, DictionaryCount>& Dictionaries() {
    return Kinds;
}

DictionaryLine SplitDictionaryLine(std::string_view line) {
    const std::vector<int> separators = SeparatorChain(line, "=", FieldCount);
    DictionaryLine fields;
    // With no "=" at all, the whole line becomes the page name and every other field stays empty.
    if (!Found(separators[0])) {
        fields.PageName = std::string(line);
        return fields;
    }
    fields.PageName = CopyText(line, 1, separators[0] - 2);
    // With only one "=", the title runs to the end of the line, and the tail and multimedia stay
    // empty.
    if (!Found(separators[1])) {
        fields.Title = CopyText(line, separators[0], static_cast<int>(line.size()));
        return fields;
    }
    fields.Title = FieldBetween(line, separators[0], separators[1]);
    fields.Tail = CopyText(line, separators[1] - 1, static_cast<int>(line.size()));
    // Field 3 is filled only when its closing "=" exists; otherwise it stays empty and
    // FillEntryMultimedia finds no pages.
    if (Found(separators[2]))
        fields.Multimedia = Trim(FieldBetween(line, separators[1], separators[2]));
    return fields;
}

std::string DictionaryLineProblem(std::string_view line) {
    const std::vector<int> separators = SeparatorChain(line, "=", FieldCount);
    for (int i = 0; i < FieldCount; ++i) {
        if (!Found(separators[static_cast<std::size_t>(i)]))
            return "wiersz słownika ma mniej niż 4 pola zakończone znakiem „=”";
    }
    if (!Trim(CopyText(line, separators[3], static_cast<int>(line.size()))).empty())
        return "po czwartym znaku „=” może stać tylko odstęp";
    return {};
}

int ListedDictionary(std::string_view line) {
    return DictionaryByPrefix(line, &DictionaryKind::ListPrefix);
}

int PageDictionary(std::string_view line) {
    return DictionaryByPrefix(line, &DictionaryKind::OpenPrefix);
}

void FillEntryMultimedia(std::string_view line, MultimediaList& multimedia) {
    multimedia.Pages.clear();
    multimedia.Current = 1;
    const std::string field = SplitDictionaryLine(line).Multimedia;
    std::size_t start = 0;
    // Items are split at commas without trimming each one. For the field "F1, N2,X3,,N4", this
    // gives "F1.txt" and "N4.txt". " N2" starts with a blank and is passed over, "X3" has the
    // wrong letter, and the empty item between two commas fails end > start. Items past the list's
    // capacity are dropped.
    while (start < field.size()) {
        const std::size_t comma = field.find(',', start);
        const std::size_t end = comma == std::string::npos ? field.size() : comma;
        const char first = field[start];
        if (end > start && (first == 'F' || first == 'N') &&
            multimedia.Pages.size() < MultimediaList::Capacity)
            multimedia.Pages.push_back(field.substr(start, end - start) + ".txt");
        // end is either a comma or the field's size, so stepping past the last item ends the loop.
        start = end + 1;
    }
}

DictionaryPage PageOfEntry(const std::vector<std::string>& index, int entry, int dictionary) {
    const DictionaryLine fields = SplitDictionaryLine(index[static_cast<std::size_t>(entry - 1)]);
    // The page name and title are trimmed here, unlike the chooser's rows, which keep the title's
    // blanks.
    return {entry, Trim(fields.PageName) + ".htm",
            Kinds[static_cast<std::size_t>(dictionary)].Folder, Trim(fields.Title)};
}

std::vector<std::string> ReadDictionaryIndex(const std::vector<std::string>& lines,
                                             const std::string& fileName,
                                             const RefusalSink& refused) {
    std::vector<std::string> index = ParseDictionaryIndex(lines, fileName, refused);
    // The index keeps no line numbers; the file's are found again by the same rule.
    std::size_t kept = 0;
    int pages = 0;
    // kept counts the index entries matched so far. Each line that KeepsLine accepts is paired
    // with the next entry, so KeepsLine must apply the same rule ParseDictionaryIndex used.
    for (std::size_t line = 0; line < lines.size() && kept < index.size(); ++line) {
        if (!ReferenceLists::KeepsLine(lines[line]))
            continue;
        const std::string& entry = index[kept++];
        const int lineNumber = static_cast<int>(line) + 1;
        // When the sink returns, a faulty line is only reported and stays in the index.
        if (const std::string problem = DictionaryLineProblem(entry); !problem.empty())
            refused(ContentError(fileName, lineNumber, problem));
        // Only dictionary pages count toward the limit. The 701st page's line is reported and,
        // when the sink returns, the index is cut just before that entry, so it holds exactly 700
        // pages.
        if (PageDictionary(entry) >= 0 && ++pages > DictionaryPageCapacity) {
            refused(ContentError(fileName, lineNumber,
                                 "słowniki mają więcej niż " +
                                     std::to_string(DictionaryPageCapacity) + " stron"));
            index.resize(kept - 1);
            break;
        }
    }
    return index;
}

/*
 * Reads comma-separated attachment fields in which items starting with 'B' name biographies and
 * the others name multimedia pages. Multimedia items fill a list capped at ten. Biographies fill
 * the dictionary page list, capped at 700, from the index's 'B' lines, and a matched biography's
 * own multimedia then fills the multimedia list.
 */
#include "Attachments.h"

#include "reference/DictionaryIndex.h"
#include "shell/TextServices.h"

namespace {

// The items of a comma-separated field, in order; the last may lack its comma.
std::vector<std::string> Items(const std::string& field) {
    // "a,,b," gives "a", "" and "b". A trailing comma adds no empty item, because the loop ends at
    // the field's end.
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start < field.size()) {
        const std::size_t comma = field.find(',', start);
        const std::size_t end = comma == std::string::npos ? field.size() : comma;
        items.push_back(field.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

void Append(MultimediaList& multimedia, const std::string& item) {
    // Items past the capacity are dropped, yet the caller still counts them toward its answer.
    if (multimedia.Pages.size() < MultimediaList::Capacity)
        multimedia.Pages.push_back(item + ".txt");
}

// The text before a dictionary line's first "=", trimmed: the page's name.
std::string PageName(const std::string& line) {
    // With no '=', find gives npos and the whole line, trimmed, is the name.
    return Trim(line.substr(0, line.find('=')));
}

} // namespace

bool PrepareExerciseMultimedia(const std::string& attachments, MultimediaList& multimedia) {
    const std::string field = Trim(attachments);
    // Returns before clearing, so an empty field leaves the old list.
    if (field.empty())
        return false;
    multimedia.Pages.clear();
    multimedia.Current = 1;
    bool any = false;
    for (const std::string& item : Items(field)) {
        // Empty items are skipped.
        if (!item.empty() && item.front() != 'B') {
            Append(multimedia, item);
            any = true;
        }
    }
    return any;
}

bool PrepareExerciseBiographies(const std::string& attachments,
                                const std::vector<std::string>& dictionaryIndex,
                                DictionaryPageList& pages, MultimediaList& multimedia) {
    // Unlike the multimedia list, this list is cleared even when the field is empty.
    pages.Pages.clear();
    pages.Current = 0;
    const std::string field = Trim(attachments);
    if (field.empty())
        return false;
    bool any = false;
    std::size_t itemStart = 0;
    for (const std::string& item : Items(field)) {
        // itemStart tracks each item's offset in the trimmed field. For "M1,Bxy" the item "Bxy"
        // gets the remainder "Bxy", the trimmed rest of the field from that item.
        const std::string remainder = Trim(field.substr(itemStart));
        itemStart += item.size() + 1;
        if (item.empty() || item.front() != 'B')
            continue;
        // Every index line starting with 'B' is appended, up to the capacity, with its 1-based
        // line number.
        for (std::size_t line = 0; line < dictionaryIndex.size(); ++line) {
            const std::string& entry = dictionaryIndex[line];
            if (entry.empty() || entry.front() != 'B' ||
                pages.Pages.size() >= DictionaryPageList::Capacity)
                continue;
            pages.Pages.push_back(
                PageOfEntry(dictionaryIndex, static_cast<int>(line) + 1, BiographyDictionary));
            any = true;
            // Current is the 1-based position within the page list.
            if (remainder == PageName(entry))
                pages.Current = static_cast<int>(pages.Pages.size());
        }
    }
    // Without a current page the multimedia list is not touched.
    if (pages.Current == 0)
        return any;
    // Current - 1 indexes the page list, and Line - 1 indexes the dictionary index.
    FillEntryMultimedia(dictionaryIndex[static_cast<std::size_t>(
                            pages.Pages[static_cast<std::size_t>(pages.Current - 1)].Line - 1)],
                        multimedia);
    return any;
}

/*
 * Builds the dictionary chooser's sorted rows and the page list an opened entry steps through,
 * both from the dictionary index's lines and limited to the switched-on dictionaries. Each row
 * keeps its 1-based index line as its entry. OpenDictionaryPages takes that entry back to find the
 * selected page name. FindDictionaryRow searches the rows' texts.
 */
#include "DictionaryChooser.h"

#include "navigation/Attachments.h"
#include "navigation/TitleOrder.h"
#include "reference/RowSearch.h"
#include "shell/TextServices.h"

#include <algorithm>

int DictionarySwitches::Count() const {
    return static_cast<int>(std::count(On.begin(), On.end(), true));
}

int DictionaryRowIcon(std::string_view line) {
    if (line.empty())
        return -1;
    switch (line.front()) {
    case 'P':
        return 0;
    case 'L':
        return 1;
    case 'G':
        return 2;
    case 'B':
        return 3;
    default:
        return -1;
    }
}

std::vector<DictionaryRow> BuildDictionaryRows(const std::vector<std::string>& index,
                                               const DictionarySwitches& switches) {
    struct Sorted {
        std::u16string Key;
        std::string Text;
        DictionaryRow Row;
    };
    std::vector<Sorted> sorted;
    for (int id = 0; id < DictionaryCount; ++id) {
        if (!switches.On[static_cast<std::size_t>(id)])
            continue;
        for (std::size_t line = 0; line < index.size(); ++line) {
            if (ListedDictionary(index[line]) != id)
                continue;
            const DictionaryLine fields = SplitDictionaryLine(index[line]);
            // For index position 4 the entry is 5, and "5" also ends the sort text, so lines with
            // the same title, page name and tail still sort apart.
            const int entry = static_cast<int>(line) + 1;
            // Title first, so the list is alphabetical; the rest keeps equal titles apart.
            std::string text =
                fields.Title + " = " + fields.PageName + fields.Tail + std::to_string(entry);
            std::u16string key = TitleKey(text);
            sorted.push_back({std::move(key),
                              std::move(text),
                              {fields.Title + " ", entry, DictionaryRowIcon(index[line])}});
        }
    }
    // As TitleBefore orders them, each title's key worked out once.
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        // The key from TitleKey decides the order; only equal keys fall back to comparing the
        // whole text byte by byte.
        if (a.Key != b.Key)
            return a.Key < b.Key;
        return a.Text < b.Text;
    });
    std::vector<DictionaryRow> rows;
    rows.reserve(sorted.size());
    for (Sorted& row : sorted)
        rows.push_back(std::move(row.Row));
    return rows;
}

void OpenDictionaryPages(const std::vector<std::string>& index, const DictionarySwitches& switches,
                         int entry, DictionaryPageList& pages, MultimediaList& multimedia) {
    pages.Pages.clear();
    pages.Current = 0;
    // entry is 1-based and must name a line of index; its page name is what marks the current page
    // below.
    const std::string selectedName =
        SplitDictionaryLine(index[static_cast<std::size_t>(entry - 1)]).PageName;
    for (int id = 0; id < DictionaryCount; ++id) {
        if (!switches.On[static_cast<std::size_t>(id)])
            continue;
        for (std::size_t line = 0; line < index.size(); ++line) {
            // Pages past the list's capacity are dropped while the loop goes on, so a selected
            // page found only beyond that limit leaves Current at 0.
            if (PageDictionary(index[line]) != id ||
                pages.Pages.size() >= DictionaryPageList::Capacity)
                continue;
            const int number = static_cast<int>(line) + 1;
            pages.Pages.push_back(PageOfEntry(index, number, id));
            // Current is the 1-based position just pushed; with several lines of the same page
            // name, the last one wins.
            if (SplitDictionaryLine(index[line]).PageName == selectedName)
                pages.Current = static_cast<int>(pages.Pages.size());
        }
    }
    multimedia.Pages.clear();
    multimedia.Current = 1;
    // Current 0 means no page matched, and the multimedia list then stays empty.
    if (pages.Current > 0) {
        const int line = pages.Pages[static_cast<std::size_t>(pages.Current - 1)].Line;
        FillEntryMultimedia(index[static_cast<std::size_t>(line - 1)], multimedia);
    }
}

int FindDictionaryRow(const std::vector<DictionaryRow>& rows, std::string_view typed, int from) {
    return FindRowContaining(
        static_cast<int>(rows.size()),
        [&rows](int row) -> const std::string& { return rows[static_cast<std::size_t>(row)].Text; },
        typed, from);
}

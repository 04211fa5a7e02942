#include "ZaznaczanieFile.h"

#include "shell/ContentError.h"
#include "shell/FlowingText.h"
#include "shell/TextServices.h"

namespace {

bool IsLockingMarker(std::string_view word) {
    return word == "%" || word == "^" || word == "|";
}

// A word indented by tabs that also carries a style marker locks the item after it, as the
// plain marker does.
bool IsIndentedStyleMarker(std::string_view word) {
    return !word.empty() && word.front() == '\t' && word.find_first_of("%^") != word.npos;
}

class ItemReader {
public:
    explicit ItemReader(const std::string& fileName)
        : m_fileName(fileName) {}

    void ReadLine(std::string_view line, int lineNumber) {
        bool markNext = false;
        ForEachRawWord(line, [&](std::string_view word) {
            if (markNext) {
                // Two spaces after "$" give an empty word: nothing the pupil could click.
                if (word.empty())
                    throw ContentError(m_fileName, lineNumber,
                                       "po znaku „$” stoją dwie spacje; zaraz po nim ma stać "
                                       "wyraz do zaznaczenia");
                markNext = false;
                // The word to mark is taken as written: no marker and no tab rule. Were it
                // locked by a marker before its "$", it could never be marked and the exercise
                // never solved, so the lock passes it by.
                Add({RewriteWordQuotes(word), true, false, lineNumber});
                m_lockNext = false;
                return true;
            }
            if (word == "$") {
                markNext = true;
                return true;
            }
            Add({RewriteFlowingWord(word), false, m_lockNext || word == "@", lineNumber});
            m_lockNext = IsLockingMarker(word) || IsIndentedStyleMarker(word);
            return true;
        });
        // An empty item to mark could never be clicked: the exercise would be unsolvable.
        if (markNext)
            throw ContentError(m_fileName, lineNumber,
                               "znak „$” stoi na końcu wiersza; wyraz do zaznaczenia ma stać "
                               "zaraz po nim, w tym samym wierszu");
    }

    std::vector<ZaznaczanieItem> Take() { return std::move(m_items); }

private:
    const std::string& m_fileName;
    std::vector<ZaznaczanieItem> m_items;
    bool m_lockNext = false;

    void Add(ZaznaczanieItem item) {
        if (static_cast<int>(m_items.size()) == ZaznaczanieMaxItems)
            throw ContentError(m_fileName, item.Line,
                               "tekst ma więcej niż " + std::to_string(ZaznaczanieMaxItems) +
                                   " wyrazów i znaczników; ćwiczenie mieści najwyżej " +
                                   std::to_string(ZaznaczanieMaxItems));
        m_items.push_back(std::move(item));
    }
};

} // namespace

std::vector<ZaznaczanieItem> ParseZaznaczanieFile(const std::vector<std::string>& lines,
                                                  const std::string& fileName) {
    ItemReader reader(fileName);
    for (std::size_t i = 0; i < lines.size(); ++i)
        reader.ReadLine(lines[i], static_cast<int>(i) + 1);
    return reader.Take();
}

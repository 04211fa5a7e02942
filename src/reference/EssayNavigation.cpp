/*
 * Works out the essay screen's stepping buttons, the biography pages that "Biografie" opens, and
 * the comment drawn at most once while an essay is read. Biography pages are taken from the
 * dictionary index by their leading "B". PrepareEssayBiographies and EssayBiographyPosition count
 * them the same way and stop at the same capacity, so a position found by name lands on the
 * matching page.
 */
#include "EssayNavigation.h"

#include "navigation/Attachments.h"
#include "navigation/ReferenceLists.h"
#include "reference/DictionaryIndex.h"
#include "shell/TextServices.h"
#include "users/RandomSource.h"

namespace {

// number is 1-based; 0 or a number past the end gives null, so the first essay has no Back and the
// last has no Next.
const EssayListRow* EssayAt(const std::vector<EssayListRow>& essays, int number) {
    if (number < 1 || number > static_cast<int>(essays.size()))
        return nullptr;
    return &essays[static_cast<std::size_t>(number - 1)];
}

bool IsBiography(const std::string& entry) {
    return !entry.empty() && entry.front() == 'B';
}

} // namespace

EssaySteps StepsOfEssay(const std::vector<EssayListRow>& essays, int number) {
    EssaySteps steps;
    if (const EssayListRow* before = EssayAt(essays, number - 1)) {
        steps.Back = true;
        steps.BackHint = before->Title;
    }
    if (const EssayListRow* after = EssayAt(essays, number + 1)) {
        steps.Next = true;
        steps.NextHint = after->Title;
    }
    return steps;
}

int EssayBiographyPosition(const std::vector<std::string>& dictionaryIndex,
                           const std::string& name) {
    int position = 0;
    for (const std::string& entry : dictionaryIndex) {
        if (!IsBiography(entry))
            continue;
        // Counting stops where PrepareEssayBiographies stops filling its list, so a name past the
        // capacity answers 0 rather than a position the list lacks.
        if (++position > static_cast<int>(DictionaryPageList::Capacity))
            return 0;
        if (Trim(SplitDictionaryLine(entry).PageName) == name)
            return position;
    }
    return 0;
}

bool PrepareEssayBiographies(const std::string& biography,
                             const std::vector<std::string>& dictionaryIndex,
                             DictionaryPageList& pages, MultimediaList& multimedia) {
    if (biography.empty())
        return false;
    pages.Pages.clear();
    for (std::size_t line = 0;
         line < dictionaryIndex.size() && pages.Pages.size() < DictionaryPageList::Capacity;
         ++line) {
        // Each page is placed in the biography dictionary's folder, with its 1-based index line
        // kept for finding multimedia later.
        if (IsBiography(dictionaryIndex[line]))
            pages.Pages.push_back(
                PageOfEntry(dictionaryIndex, static_cast<int>(line) + 1, BiographyDictionary));
    }
    if (pages.Pages.empty())
        return false;
    if (const int named = EssayBiographyPosition(dictionaryIndex, biography); named > 0)
        pages.Current = named;
    else if (pages.Current < 1 || pages.Current > static_cast<int>(pages.Pages.size()))
        // The position kept from another list may point past this one.
        pages.Current = 1;
    // A page's Line is the 1-based index line, hence the -1; Current is 1-based too, so Current 3
    // reads the third page's line.
    FillEntryMultimedia(dictionaryIndex[static_cast<std::size_t>(
                            pages.Pages[static_cast<std::size_t>(pages.Current - 1)].Line - 1)],
                        multimedia);
    return true;
}

std::optional<std::string> EssayComment::Tick(bool man, RandomSource& random) {
    // A first draw of 1 to 4 stays silent and leaves the comment unspent, so a later tick may
    // still speak. Once the comment is given, no tick speaks until Rearm.
    if (m_given || random.Draw(1, 10) <= 4)
        return std::nullopt;
    m_given = true;
    // A second draw of 1 to 5 picks the words for everyone; otherwise man chooses between the
    // other two.
    if (random.Draw(1, 10) <= 5)
        return "M_W_O01";
    return man ? "M_W_C01" : "M_W_D01";
}

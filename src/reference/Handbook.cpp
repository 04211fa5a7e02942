/*
 * Keeps the handbook's numbered back history and answers page questions: which file a link names,
 * which grammar area a page or exercise belongs to, and which catalogue entries the exercise list
 * offers. HandbookHistory stores entries 1-based in a fixed vector, with m_length the last valid
 * entry and m_current the one shown. Reset must run before use, because a fresh object has length
 * 0. HandbookExercises reads and updates the caller's area, so the choice follows the pupil from
 * page to page.
 */
#include "Handbook.h"

#include "navigation/Catalogue.h"

namespace {

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Each longer marker contains a shorter one, so Fleksja excludes "_FO" and Skladnia excludes
// "_SL"; a name like "X_FO1" counts only for Fonetyka.
bool IsAreaTest(const std::string& name, HandbookArea area) {
    switch (area) {
    case HandbookArea::Fleksja:
        return Contains(name, "_F") && !Contains(name, "_FO");
    case HandbookArea::Skladnia:
        return Contains(name, "_S") && !Contains(name, "_SL");
    case HandbookArea::Slowotworstwo:
        return Contains(name, "_SL");
    case HandbookArea::Fonetyka:
        return Contains(name, "_FO");
    // None and All match no test by name; the start page's All is handled in HandbookExercises
    // instead.
    case HandbookArea::None:
    case HandbookArea::All:
        break;
    }
    return false;
}

} // namespace

// Vector index 0 is never used; the start page sits at index 1.
void HandbookHistory::Reset() {
    m_length = 1;
    m_current = 1;
    m_entries[1] = StartPage;
}

void HandbookHistory::Follow(const std::string& address) {
    ++m_length;
    // With length 498, the next Follow reaches 499, restarts at length 2 and overwrites entry 2,
    // keeping entry 1.
    if (m_length >= WrapLength)
        m_length = 2;
    // After stepping back, the new address goes right after the current entry: length 5 and
    // current 3 give length 4 and current 4, dropping the old entries 4 and 5.
    if (m_current < m_length)
        m_length = m_current + 1;
    m_current = m_length;
    m_entries[static_cast<std::size_t>(m_current)] = address;
}

bool HandbookHistory::Back() {
    if (m_current <= 1)
        return false;
    --m_current;
    return true;
}

bool HandbookHistory::Forward() {
    if (m_current >= m_length)
        return false;
    ++m_current;
    return true;
}

const std::string& HandbookHistory::At(int number) const {
    // Out-of-range numbers get a reference to one shared empty string, which outlives every
    // caller.
    static const std::string none;
    if (number < 1 || number > m_length)
        return none;
    return m_entries[static_cast<std::size_t>(number)];
}

std::string_view PageFileName(std::string_view address) {
    // Both slash kinds count; with no slash the whole address is the name, and a trailing slash
    // gives an empty name.
    const std::size_t slash = address.find_last_of("/\\");
    return slash == std::string_view::npos ? address : address.substr(slash + 1);
}

bool IsGrammarDictionaryPage(std::string_view address) {
    return PageFileName(address).starts_with("G_");
}

HandbookArea AreaOfPage(std::string_view address) {
    // Only exact whole addresses match, so "x/Fleksja.htm" gives None.
    if (address == "Fleksja.htm")
        return HandbookArea::Fleksja;
    if (address == "Skladnia.htm")
        return HandbookArea::Skladnia;
    if (address == "Slowotw.htm")
        return HandbookArea::Slowotworstwo;
    if (address == "Fonetyka.htm")
        return HandbookArea::Fonetyka;
    return HandbookArea::None;
}

std::vector<int> HandbookExercises(const ExerciseCatalogue& catalogue,
                                   const std::string& currentEntry, const std::string& pageName,
                                   HandbookArea& area) {
    // A page that names no area leaves the caller's area unchanged, so the tests of the last area
    // page read stay on offer.
    if (const HandbookArea named = AreaOfPage(currentEntry); named != HandbookArea::None)
        area = named;
    std::vector<int> entries;
    for (int number = 1; number <= catalogue.Count(); ++number) {
        const CatalogueEntry& entry = catalogue.Entry(number);
        if (!Contains(entry.EntryTitle, "Test") && entry.EntryHandbookPage == pageName)
            entries.push_back(number);
    }
    // The start page forces All and takes every test whose title lacks "literatura 0". Other pages
    // take tests whose entry name fits the area, so while the area is still All or None they get
    // no tests.
    const bool startPage = currentEntry == HandbookHistory::StartPage;
    if (startPage)
        area = HandbookArea::All;
    for (int number = 1; number <= catalogue.Count(); ++number) {
        const CatalogueEntry& entry = catalogue.Entry(number);
        if (!Contains(entry.EntryTitle, "Test"))
            continue;
        if (startPage ? !Contains(entry.EntryTitle, "literatura 0")
                      : IsAreaTest(entry.EntryName, area))
            entries.push_back(number);
    }
    return entries;
}

// For "R1,X2,R3" only R1 is returned, because R3 has no closing comma; "R1,X2,R3," gives R1 and
// R3, and empty items are skipped.
std::vector<std::string> ScriptAdviceNames(std::string_view script) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < script.size()) {
        const std::size_t comma = script.find(',', start);
        if (comma == std::string_view::npos)
            break; // an item is ended by its comma; text after the last one is none
        const std::string_view item = script.substr(start, comma - start);
        if (item.starts_with('R'))
            names.emplace_back(item);
        start = comma + 1;
    }
    return names;
}

HandbookArea AreaOfExerciseName(std::string_view name) {
    HandbookArea area = HandbookArea::None;
    const auto has = [name](std::string_view part) {
        return name.find(part) != std::string_view::npos;
    };
    // Later, longer markers overwrite earlier ones: "A_SL" matches "_S" and then "_SL", ending as
    // Slowotworstwo, and a name holding both "_F" and "_S" ends as Skladnia.
    if (has("_F"))
        area = HandbookArea::Fleksja;
    if (has("_S"))
        area = HandbookArea::Skladnia;
    if (has("_SL"))
        area = HandbookArea::Slowotworstwo;
    if (has("_FO"))
        area = HandbookArea::Fonetyka;
    return area;
}

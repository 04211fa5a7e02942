#pragma once

#include <string>
#include <string_view>
#include <vector>

class ExerciseCatalogue;

// The handbook's own back history: the link addresses as the pages gave them, numbered from 1.
// It keeps at most 498 pages in a row; the next link wraps to entry 2, so the start page stays
// entry 1 and the pupil can always step back to it.
class HandbookHistory {
public:
    static constexpr int Capacity = 500;
    static constexpr int WrapLength = 499;
    static constexpr const char* StartPage = "1ST.htm";

    // A fresh history holding only the start page.
    void Reset();
    // A link was followed from the current entry: entries after it are dropped.
    void Follow(const std::string& address);
    // One entry back; false, and nothing changes, at entry 1.
    bool Back();
    // One entry on again, after stepping back; false at the last entry.
    bool Forward();

    int Length() const { return m_length; }
    int Current() const { return m_current; }
    // 1-based; empty for a number outside the history.
    const std::string& At(int number) const;
    const std::string& CurrentPage() const { return At(m_current); }
    bool AtStartPage() const { return CurrentPage() == StartPage; }

private:
    std::vector<std::string> m_entries = std::vector<std::string>(Capacity);
    int m_length = 0;
    int m_current = 0;
};

// The file-name part of a history entry or link address (after the last "/" or "\").
std::string_view PageFileName(std::string_view address);
// Whether an entry names a page of the grammar dictionary rather than of the handbook.
bool IsGrammarDictionaryPage(std::string_view address);

// The area the handbook remembers while the pupil reads: set by the four area pages, and by
// the start page to all of them.
enum class HandbookArea { None, Fleksja, Skladnia, Slowotworstwo, Fonetyka, All };
// The area an area page names; None for every other page.
HandbookArea AreaOfPage(std::string_view address);

// The catalogue entries "Ćwiczenia" offers on a page, in catalogue order: the page's own
// exercises (not tests), then the tests of the area — of every area on the start page, where
// the literature tests titled "literatura 0" stay out. `area` is updated as the pupil moves:
// an area page sets it, the start page makes it All.
std::vector<int> HandbookExercises(const ExerciseCatalogue& catalogue,
                                   const std::string& currentEntry, const std::string& pageName,
                                   HandbookArea& area);

// The advice names of a page script: its items, each ended by ",", that begin with "R".
std::vector<std::string> ScriptAdviceNames(std::string_view script);

// The area an exercise's name belongs to, as the exercise chooser tells the handbook when it
// starts one: "_F", "_S", "_SL", "_FO", the last of them found winning; None for none.
HandbookArea AreaOfExerciseName(std::string_view name);

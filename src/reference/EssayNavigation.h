#pragma once

#include <optional>
#include <string>
#include <vector>

class RandomSource;
struct DictionaryPageList;
struct EssayListRow;
struct MultimediaList;

// Which stepping buttons the essay screen shows for essay `number` (1-based) of the list, and
// the hints they carry: the titles of the neighbouring essays.
struct EssaySteps {
    bool Back = false;
    bool Next = false;
    std::string BackHint; // the title of the essay before, when there is one
    std::string NextHint; // the title of the essay after, when there is one
};
EssaySteps StepsOfEssay(const std::vector<EssayListRow>& essays, int number);

// Lists every biography page of the dictionary index (page names beginning with "B"), in
// index order, for the essay whose biography field is `biography`. The page of that name
// becomes current; a name the index lacks keeps the current position, unless that position
// is no page of the new list, when the first biography becomes current. The multimedia list
// then holds the current page's multimedia pages. Answers whether "Biografie" has anything to
// show: false, and both lists untouched, for an essay without a biography.
bool PrepareEssayBiographies(const std::string& biography,
                             const std::vector<std::string>& dictionaryIndex,
                             DictionaryPageList& pages, MultimediaList& multimedia);

// The position of the biography page named `name` in the list PrepareEssayBiographies makes,
// 1-based; 0 when the index has no biography of that name.
int EssayBiographyPosition(const std::vector<std::string>& dictionaryIndex,
                           const std::string& name);

// Ravozore's word while an essay is read: spoken at most once between two openings from the
// chooser's "Wybierz", and then only when the draw says so.
class EssayComment {
public:
    // Another essay chosen with "Wybierz" or a double click: the comment may come again.
    void Rearm() { m_given = false; }
    bool Given() const { return m_given; }
    // One tick of the reading timer: the comment to start now, if any. Six ticks in ten speak;
    // half of those say the words every pupil hears, the other half speak to a boy or a girl.
    std::optional<std::string> Tick(bool man, RandomSource& random);

private:
    bool m_given = false;
};

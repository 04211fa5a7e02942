#pragma once

#include "PrzecinkiFile.h"

#include <string>
#include <string_view>
#include <vector>

// A running comma exercise: the words, the pupil's mark behind each of them (its slot), and
// the comma cursor with the slot it stands on. Slots and lines are numbered from 0. The lines
// come from the layout, which the screen hands over whenever the text may have wrapped anew;
// the cursor's line is always the one its slot lies on.
class PrzecinkiExercise {
public:
    // `words` as ParsePrzecinkiFile gives them; an empty list is refused with
    // std::invalid_argument, since the cursor needs a slot to stand on. Every slot starts
    // empty, the cursor on slot 0, all words on one line until SetLineStarts says otherwise.
    explicit PrzecinkiExercise(std::vector<PrzecinkiWord> words);

    int WordCount() const { return static_cast<int>(m_words.size()); }
    const PrzecinkiWord& Word(int index) const {
        return m_words.at(static_cast<std::size_t>(index));
    }
    const std::vector<PrzecinkiWord>& Words() const { return m_words; }
    bool HasComma(int slot) const { return m_commas.at(static_cast<std::size_t>(slot)); }
    const std::vector<bool>& Commas() const { return m_commas; }
    int ExpectedCommaCount() const { return m_expectedCommas; }

    // The first word of every displayed line, in order, the first being 0. Anything else is
    // refused with std::invalid_argument.
    void SetLineStarts(std::vector<int> starts);
    const std::vector<int>& LineStarts() const { return m_lineStarts; }
    int LineCount() const { return static_cast<int>(m_lineStarts.size()); }
    int LineOf(int slot) const;

    int CurrentSlot() const { return m_current; }
    int CurrentLine() const { return LineOf(m_current); }
    // What the cursor shows for its slot: "," or nothing.
    std::string CursorText() const;
    // The cursor's text goes into its slot before the cursor leaves it: "," sets the comma,
    // blanks or nothing clear it, anything else leaves the slot as it was.
    void StoreCursorText(std::string_view text);
    // A comma typed on the cursor: stored, then on to the next slot at once.
    void TypeComma();

    void NextSlot();     // after the last slot, slot 0
    void PreviousSlot(); // before slot 0, the last slot
    void LineDown();     // to the first slot of the next line; after the last line, the first
    void LineUp();       // to the first slot of the previous line; before the first, the last
    // An index outside the words throws std::out_of_range.
    void SelectSlot(int slot);

    // Clears every comma where none belongs; missing commas stay missing. Answers whether
    // every slot is right, that is, every expected comma and no other is there.
    bool Check();
    // A comma behind exactly the words that expect one.
    void ShowSolution();

private:
    std::vector<PrzecinkiWord> m_words;
    std::vector<bool> m_commas;
    std::vector<int> m_lineStarts{0};
    int m_expectedCommas = 0;
    int m_current = 0;

    void SelectLine(int line);
};

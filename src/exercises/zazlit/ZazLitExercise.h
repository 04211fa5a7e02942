#pragma once

#include <string>
#include <vector>

// A running letter-marking exercise: the passage, which of its letters are to be marked and
// which the pupil has marked. Letters are numbered from 0 in drawing order; which letters
// there are does not depend on where they land, so the marks outlive every new layout.
class ZazLitExercise {
public:
    // `passage` as ParseZazLitFile gives it.
    explicit ZazLitExercise(std::string passage);

    const std::string& Passage() const { return m_passage; }
    int LetterCount() const { return static_cast<int>(m_toMark.size()); }
    // The "$" markers in the passage, a doubled one and one with no letter after it included.
    int MarkerCount() const { return m_markerCount; }
    // The letters to be marked: fewer than MarkerCount when markers are doubled or stray.
    int ToMarkCount() const { return m_toMarkCount; }
    bool ToMark(int letter) const { return m_toMark.at(static_cast<std::size_t>(letter)); }
    bool Marked(int letter) const { return m_marked.at(static_cast<std::size_t>(letter)); }

    // A click on a letter: marks it, or takes its mark back.
    void Toggle(int letter);
    // Takes back every wrong mark; answers whether none was wrong and every letter to be
    // marked is marked. Counting letters rather than markers keeps a passage with a doubled or
    // stray "$" solvable.
    bool Check();
    // Marks every letter to be marked; other marks stay.
    void ShowSolution();

private:
    std::string m_passage;
    std::vector<bool> m_toMark;
    std::vector<bool> m_marked;
    int m_markerCount = 0;
    int m_toMarkCount = 0;
};

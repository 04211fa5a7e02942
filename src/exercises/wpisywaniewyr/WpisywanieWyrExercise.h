#pragma once

#include "WpisywanieWyrFile.h"

#include <string>
#include <vector>

// A running typed expressions exercise: the items with the pupil's field texts, which fields
// are locked, which accepted answers are used up, and which field the edit box is on. Items
// are numbered from 0. Whether the exercise is finished belongs to the common exercise frame.
class WpisywanieWyrExercise {
public:
    // `file` as ParseWpisywanieWyrFile gives it: at least one item.
    explicit WpisywanieWyrExercise(WpisywanieWyrFile file);

    int ItemCount() const { return static_cast<int>(m_items.size()); }
    int RowSpacing() const { return m_rowSpacing; }
    const std::string& Prompt(int item) const { return At(item).Prompt; }
    const std::vector<std::string>& Answers(int item) const { return At(item).Answers; }
    // An answer that locked a field, or was shown as a solution, can be used no more.
    bool AnswerUsed(int item, int answer) const;
    const std::string& FieldText(int item) const { return At(item).Text; }
    // The pupil's own text is blue; a field the check emptied is black again.
    bool FieldBlue(int item) const { return At(item).Blue; }
    bool Locked(int item) const { return At(item).Locked; }
    // Locked, or found right by the last check: the field shows the arrow, not the hand.
    bool Settled(int item) const { return At(item).Locked || At(item).FoundRight; }
    int LockedCount() const { return m_lockedCount; }
    bool Solved() const { return m_lockedCount == ItemCount(); }
    // The longest accepted answer in characters: the edit box holds two more.
    int LongestAnswer() const { return m_longestAnswer; }

    int Current() const { return m_current; }
    // The pupil typed: the current field takes the edit box's text and turns blue.
    void SetCurrentText(std::string text);

    // The current field is left: a non-empty text exactly equal to one of its unused answers
    // locks it and uses that answer up for every item. Answers whether the exercise is solved.
    bool JudgeCurrent();
    // The edit box goes to the next (or previous) field that is not locked, round the ends;
    // it stays where it is when there is none.
    void MoveNext();
    void MovePrevious();
    // The edit box goes to the given field; false, and nothing changes, for a locked one.
    bool Select(int item);

    // The check button: every open field whose text AnswersEqual finds equal to one of its
    // unused answers is found right and keeps its text; the others are emptied. Never locks.
    void Check();
    // Every field neither locked nor found right shows its item's first unused answer, which
    // is then used up wherever AnswersEqual finds it, so no answer is shown twice.
    void ShowSolution();

private:
    struct Item {
        std::string Prompt;
        std::vector<std::string> Answers;
        std::vector<bool> Used;
        std::string Text;
        bool Blue = false;
        bool Locked = false;
        bool FoundRight = false;
    };

    std::vector<Item> m_items;
    int m_rowSpacing = 0;
    int m_longestAnswer = 0;
    int m_lockedCount = 0;
    int m_current = 0;

    const Item& At(int item) const { return m_items.at(static_cast<std::size_t>(item)); }
    Item& At(int item) { return m_items.at(static_cast<std::size_t>(item)); }
    // Marks as used every answer of every item that `same` finds equal to `text`.
    template <typename Same> void UseUp(const std::string& text, Same same);
    void Step(int direction);
};

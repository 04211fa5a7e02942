/*
 * Keeps the pupil's state for each row and judges it in two phases. SetTyped, Pick and the row
 * moves change that state. Check compares each typed word with the answer stripped of its marks
 * and each pick with the right choice number, and clears whatever is wrong. When everything is
 * right, file mode 1 ends the exercise; any other mode opens the marking phase, where only the
 * marked spelling is compared. ShowSolution writes every answer in.
 */
#include "WpisywanieCBExercise.h"

#include "shell/TextServices.h"

WpisywanieCBExercise::WpisywanieCBExercise(WpisywanieCBFile file)
    : m_file(std::move(file))
    , m_rows(m_file.Rows.size()) {}

// The text is cut to MaxCellLetters bytes, the edit box's own limit.
void WpisywanieCBExercise::SetTyped(int row, std::string text) {
    if (text.size() > static_cast<std::size_t>(MaxCellLetters))
        text.resize(static_cast<std::size_t>(MaxCellLetters));
    At(row).Typed = std::move(text);
}

// Numbers count from 1. A 0 or a number past the list gives null, so Pick ignores it and
// ShowSolution leaves that cell as it is.
const std::string* WpisywanieCBExercise::Choice(int number) const {
    if (number < 1 || number > static_cast<int>(m_file.Choices.size()))
        return nullptr;
    return &m_file.Choices[static_cast<std::size_t>(number - 1)];
}

void WpisywanieCBExercise::Pick(int row, int choice) {
    const std::string* text = Choice(choice);
    if (!text)
        return;
    Row& r = At(row);
    r.Picked = choice;
    r.Shown = *text;
    r.SolvedChoice = false;
}

// A click past the end of the typed word changes nothing.
void WpisywanieCBExercise::ToggleLetter(int row, int letter) {
    if (letter < static_cast<int>(Typed(row).size()))
        At(row).Marks.Toggle(letter);
}

void WpisywanieCBExercise::SelectRow(int row) {
    if (row >= 0 && row < RowCount())
        m_current = row;
}

// Wraps around: from the last row to 0. With no current row (-1), NextRow gives 0 and PreviousRow
// gives the last row.
void WpisywanieCBExercise::NextRow() {
    m_current = m_current + 1 >= RowCount() ? 0 : m_current + 1;
}

void WpisywanieCBExercise::PreviousRow() {
    m_current = m_current <= 0 ? RowCount() - 1 : m_current - 1;
}

WpisywanieCBCheck WpisywanieCBExercise::Check() {
    bool allRight = true;
    if (m_phaseTwo) {
        // Exact comparison, letter case included: the marks are judged on the word as written.
        for (int k = 0; k < RowCount(); ++k) {
            Row& row = At(k);
            if (row.Marks.Spelled(row.Typed) != FileRow(k).Answer) {
                row.Marks.Clear();
                allRight = false;
            }
        }
        return allRight ? WpisywanieCBCheck::Solved : WpisywanieCBCheck::SomeWrong;
    }
    // The word and the choice are judged apart: a right one stays beside a wrong one.
    for (int k = 0; k < RowCount(); ++k) {
        Row& row = At(k);
        if (!AnswersEqual(WithoutMarks(FileRow(k).Answer), row.Typed)) {
            row.Typed.clear();
            allRight = false;
        }
        // The pick stays: checked again, it fails again unless another word is picked.
        if (row.Picked != FileRow(k).RightChoice) {
            row.Shown.clear();
            allRight = false;
        }
    }
    if (!allRight)
        return WpisywanieCBCheck::SomeWrong;
    if (m_file.Mode == 1)
        return WpisywanieCBCheck::Solved;
    m_phaseTwo = true;
    return WpisywanieCBCheck::PhaseTwoBegins;
}

void WpisywanieCBExercise::ShowSolution() {
    for (int k = 0; k < RowCount(); ++k) {
        Row& row = At(k);
        const std::string* right = Choice(FileRow(k).RightChoice);
        // SolvedChoice is set only when the cell showed something else, so a right pick keeps the
        // pupil's colour.
        if (right && row.Shown != *right) {
            row.Shown = *right;
            row.SolvedChoice = true;
        }
        row.Typed = WithoutMarks(FileRow(k).Answer);
        if (m_file.Mode == 2)
            row.Marks.MarkAsIn(FileRow(k).Answer);
    }
}

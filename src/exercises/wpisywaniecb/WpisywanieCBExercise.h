#pragma once

#include "exercises/lettermarks/LetterMarks.h"
#include "exercises/wpisywaniecb/WpisywanieCBFile.h"

#include <string>
#include <vector>

enum class WpisywanieCBCheck {
    SomeWrong,
    Solved,
    // Every word and choice is right and the letters are to be marked next.
    PhaseTwoBegins,
};

// The running typing and choosing table: per row the typed word, the picked choice and what
// the drop-down cell shows, the row the edit box serves, the two phases. Rows count from 0.
class WpisywanieCBExercise {
public:
    explicit WpisywanieCBExercise(WpisywanieCBFile file);

    const WpisywanieCBFile& File() const { return m_file; }
    int RowCount() const { return static_cast<int>(m_file.Rows.size()); }
    bool InPhaseTwo() const { return m_phaseTwo; }

    const std::string& Typed(int row) const { return At(row).Typed; }
    void SetTyped(int row, std::string text);
    // `choice` is 1-based.
    void Pick(int row, int choice);
    int Picked(int row) const { return At(row).Picked; }
    // What the drop-down cell shows: the picked choice, until a check finds it wrong.
    const std::string& ShownChoice(int row) const { return At(row).Shown; }
    // Whether the cell shows the solution's choice, in black, rather than the pupil's.
    bool ShowsSolvedChoice(int row) const { return At(row).SolvedChoice; }
    const LetterMarks& Marks(int row) const { return At(row).Marks; }
    void ToggleLetter(int row, int letter);

    // -1 while no row is being answered.
    int CurrentRow() const { return m_current; }
    void SelectRow(int row);
    void NextRow();
    void PreviousRow();

    WpisywanieCBCheck Check();
    void ShowSolution();

private:
    struct Row {
        std::string Typed;
        int Picked = 0;
        std::string Shown;
        bool SolvedChoice = false;
        LetterMarks Marks;
    };

    WpisywanieCBFile m_file;
    std::vector<Row> m_rows;
    int m_current = -1;
    bool m_phaseTwo = false;

    Row& At(int row) { return m_rows[static_cast<std::size_t>(row)]; }
    const Row& At(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    const WpisywanieCBRow& FileRow(int row) const {
        return m_file.Rows[static_cast<std::size_t>(row)];
    }
    const std::string* Choice(int number) const;
};

#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/wpisywanieedit/WpisywanieEditExercise.h"

#include <array>
#include <optional>

class QLineEdit;

// Refuses, with a ContentError, a grid that would not show whole on the screen for a work area
// at the given point: a grid too wide names its last column's width, one too high the
// descriptor's work area line.
void RefuseGridOffStage(const WpisywanieEditGrid& grid, const std::string& exerciseFile,
                        const std::string& descriptorFile, int areaLeft, int areaTop);

// The edit grid exercise: up to ten rows and four columns of edit boxes under column titles
// and beside row labels; the pupil types a word into every box.
class TCW_WpisywanieEditForm : public ExerciseScreen {
    Q_OBJECT

public:
    static constexpr int BoxCount = WpisywanieEditMaxRows * WpisywanieEditMaxColumns;

    TCW_WpisywanieEditForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;
    void AfterStart() override;

    // The exercise on show; empty before the first one is loaded.
    const std::optional<WpisywanieEditExercise>& Exercise() const { return m_exercise; }
    // The box of a cell: Edit_k with k = 10 × column + row + 1 (column and row from 0).
    QLineEdit* BoxOf(GridCell cell) const;

    std::array<QLabel*, WpisywanieEditMaxRows> lbl;    // lbl_1 … lbl_10
    std::array<QLabel*, WpisywanieEditMaxColumns> tyt; // tyt_1 … tyt_4
    std::array<QLineEdit*, BoxCount> Edit;             // Edit_1 … Edit_40
    TTransparentButton* TransparentButton1;            // the exit button

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pending {
        WpisywanieEditExercise Exercise;
        int AreaLeft;
        int AreaTop;
    };

    QFont m_labelFont;
    QFont m_font;
    std::optional<Pending> m_pending;
    std::optional<WpisywanieEditExercise> m_exercise;
    // Set while the program itself writes into the boxes, so that only the pupil's typing
    // counts as a change.
    bool m_writing = false;

    std::optional<GridCell> CellOf(const QObject* box) const;
    void Edit_1Change(GridCell cell, const QString& text);
    void Edit_1Click(GridCell cell);
    // Enter, Tab and the arrows: another box becomes the current one and takes the focus.
    void MoveTo(void (WpisywanieEditExercise::*move)());
    void FocusCurrent();
    // Puts the model's texts and colours into the boxes.
    void ShowBoxes();
};

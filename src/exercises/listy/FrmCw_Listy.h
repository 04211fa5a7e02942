#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/DropDownPictures.h"
#include "exercises/listy/ListyExercise.h"
#include "exercises/listy/ListyLayout.h"

#include <QImage>

#include <array>
#include <optional>

class DropDownPanel;
class TFreshOnMouse;

// The pick-from-lists exercise: a table with the row texts on the left and up to eight titled
// columns of cells; a click on a cell opens its column's list of options beside it.
class TCW_ListyForm : public ExerciseScreen {
    Q_OBJECT

public:
    static constexpr int CellCount = ListyFile::MaxRows * ListyFile::MaxColumns;

    TCW_ListyForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;

    // The exercise on show; empty before the first one is loaded.
    const std::optional<ListyExercise>& Exercise() const { return m_exercise; }

    // lbl_1 … lbl_160: cell k (from 0) belongs to column k / 20 and row k % 20.
    std::array<TFreshOnMouse*, CellCount> Cells{};
    std::array<TFreshOnMouse*, ListyFile::MaxColumns> lbl_Tyt{};
    DropDownPanel* Panel1;

    TFreshOnMouse* Cell(int row, int column) const;
    // The row drawn in white beside the open list, if any.
    std::optional<int> HighlightedRow() const;

    void lbl_1Click(int cell);

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pending {
        ListyExercise Exercise;
        int WorkLeft = 0;
        int WorkTop = 0;
        DropDownPictures Pictures;
    };

    QFont m_font;
    QFont m_boldFont;
    std::optional<Pending> m_pending;
    std::optional<ListyExercise> m_exercise;
    std::optional<ListyLayout> m_layout;
    QImage m_face;
    QImage m_marker;
    int m_openCell = -1;
    int m_highlightedRow = 0;

    void FreshOnMouse1Click(int index);
    void ShowCells();
};

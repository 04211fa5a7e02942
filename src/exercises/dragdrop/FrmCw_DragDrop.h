#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/dragdrop/DragDropExercise.h"
#include "exercises/dragging/DraggedLabel.h"
#include "platform/QtTextMeasure.h"

#include <array>
#include <memory>
#include <optional>

class QLineEdit;
class TNajpNagl;

// The table sorting exercise: a table drawn over the background, a pool of words beside it,
// each dragged into the column it belongs to; the headings may have to be typed first.
class TCW_DragDropForm : public ExerciseScreen, private DragHost {
    Q_OBJECT

public:
    TCW_DragDropForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);
    ~TCW_DragDropForm() override;

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;

    // The exercise on show; empty before the first one is loaded.
    const std::optional<DragDropExercise>& Exercise() const { return m_exercise; }
    // The label of item k (1-based).
    DraggedLabel* Item(int k) const { return m_items.at(static_cast<std::size_t>(k - 1)); }
    QLabel* Heading(int column) const {
        return m_headings.at(static_cast<std::size_t>(column - 1));
    }

    QLineEdit* Edit1;
    // The notice for a drag tried before the headings are typed.
    TNajpNagl& NajpNagl() const { return *m_najpNagl; }

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;
    void ActiveChanged(bool active) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Stands on the stage beside this screen, and goes with it.
    std::unique_ptr<TNajpNagl> m_najpNagl;
    QFont m_font;
    QtTextMeasure m_measure;
    std::array<DraggedLabel*, DragDropMaxItems> m_items{};
    std::array<QLabel*, DragDropMaxColumns> m_headings{};
    std::optional<DragDropExercise> m_pending;
    std::optional<DragDropExercise> m_exercise;

    bool DragMayStart(DraggedLabel& label) override;
    void DragStarted(DraggedLabel& label) override;
    void Dropped(DraggedLabel& label, QPoint point) override;
    void Cancelled(DraggedLabel& label) override;

    void Edit1KeyPress(HeadingKey key);
    // Shows the headings placed so far and puts the edit box where the next one goes.
    void ShowHeadings();
    void PlaceItem(int k);
    void SetItemCursors();
};

#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/dragging/DraggedLabel.h"
#include "exercises/przenoszenie/PrzenoszenieExercise.h"
#include "platform/QtTextMeasure.h"

#include <QPixmap>

#include <array>
#include <optional>

// The drag-to-definition exercise: bold expressions at the top, a column of definitions below,
// each with a field beside it into which the pupil drags the expression it defines.
class TCW_PrzenoszenieForm : public ExerciseScreen, private DragHost {
    Q_OBJECT

public:
    TCW_PrzenoszenieForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;

    // The exercise on show; empty before the first one is loaded.
    const std::optional<PrzenoszenieExercise>& Exercise() const { return m_exercise; }
    // Expression k, definition k and field picture k (1-based).
    DraggedLabel* Wyr(int k) const { return m_expressions.at(static_cast<std::size_t>(k - 1)); }
    QLabel* Def(int k) const { return m_definitions.at(static_cast<std::size_t>(k - 1)); }
    QLabel* Back(int k) const { return m_fields.at(static_cast<std::size_t>(k - 1)); }

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;
    void ActiveChanged(bool active) override;

private:
    struct Pending {
        PrzenoszenieExercise Exercise;
        QPixmap FieldPicture;
    };

    QtTextMeasure m_measure;
    std::array<DraggedLabel*, PrzenoszenieMaxExpressions> m_expressions{};
    std::array<QLabel*, PrzenoszenieMaxExpressions> m_definitions{};
    std::array<QLabel*, PrzenoszenieMaxExpressions> m_fields{};
    std::optional<Pending> m_pending;
    std::optional<PrzenoszenieExercise> m_exercise;
    // The field picture (img_pod).
    QPixmap m_fieldPicture;

    bool DragMayStart(DraggedLabel& label) override;
    void DragStarted(DraggedLabel& label) override;
    void Dropped(DraggedLabel& label, QPoint point) override;
    void Cancelled(DraggedLabel& label) override;

    void PlaceExpression(int k);
    QPixmap LoadFieldPicture(const ExerciseFiles& files) const;
};

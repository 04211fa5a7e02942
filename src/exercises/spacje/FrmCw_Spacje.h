#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/spacje/SpacjeExercise.h"
#include "platform/QtTextMeasure.h"

#include <optional>

class QLineEdit;

// The spaces exercise: lines of up to three segments, one of them retyped by the pupil in an
// edit box that lies exactly over it.
class TCW_SpacjeForm : public ExerciseScreen {
    Q_OBJECT

public:
    TCW_SpacjeForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;

    // The exercise on show; empty before the first one is loaded.
    const std::optional<SpacjeExercise>& Exercise() const { return m_exercise; }

    QLineEdit* Edit1;

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFont m_font;
    QtTextMeasure m_measure;
    std::optional<SpacjeExercise> m_pending;
    std::optional<SpacjeExercise> m_exercise;

    void DXRamkaPaint(QPainter& painter);
    void DXRamkaMouseDown(QPoint position);
    void DXRamkaMouseMove(QPoint position);
    void Edit1Change(const QString& text);
    // Puts the current line's text into the edit box and the box over its segment.
    void PlaceEditBox(bool focus);
    // The box over the current line's gap, exactly as wide as the gap's text.
    void FitEditBox();
    // Enter, Tab and the arrows: move to another line.
    void MoveToLine(void (SpacjeExercise::*move)());
};

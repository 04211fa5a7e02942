#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/przecinki/PrzecinkiExercise.h"
#include "exercises/przecinki/PrzecinkiLayout.h"
#include "platform/QtTextMeasure.h"

#include <optional>

class QLineEdit;

// The comma exercise: a text with its commas taken out, a slot behind every word, and a
// one-character box, the comma cursor, that the pupil moves from slot to slot and types
// commas into.
class TCW_PrzecinkiForm : public ExerciseScreen {
    Q_OBJECT

public:
    TCW_PrzecinkiForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;
    void AfterStart() override;

    // The exercise on show and where its words lie; empty before the first one is loaded.
    const std::optional<PrzecinkiExercise>& Exercise() const { return m_exercise; }
    const std::optional<PrzecinkiLayout>& Layout() const { return m_layout; }

    QLineEdit* Edit1;

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFont m_plainFont;
    QFont m_boldFont;
    QtTextMeasure m_plain;
    QtTextMeasure m_bold;
    // An exercise with its words measured, so that the pupil's moves cost no measuring.
    struct Measured {
        PrzecinkiExercise Exercise;
        PrzecinkiMeasures Measures;
    };
    std::optional<Measured> m_pending;
    std::optional<PrzecinkiExercise> m_exercise;
    std::optional<PrzecinkiMeasures> m_measures;
    std::optional<PrzecinkiLayout> m_layout;

    void DXRamkaPaint(QPainter& painter);
    void DXRamkaMouseDown(QPoint position);
    void DXRamkaMouseMove(QPoint position);
    // Wraps the text anew after its marks changed and tells the exercise where lines start.
    void Relayout();
    // The cursor over its slot, showing the slot's mark.
    void PlaceCursor(bool focus);
    void StoreCursor();
    // A key that moves the cursor: what it shows is stored first, then it moves.
    void MoveCursor(void (PrzecinkiExercise::*move)());
    void CommaTyped();
};

#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/zazlit/ZazLitExercise.h"
#include "exercises/zazlit/ZazLitLayout.h"
#include "platform/QtTextMeasure.h"

#include <optional>

// The letter-marking exercise: a passage in which the pupil clicks the letters the
// instruction asks for; a marked letter turns blue, a second click takes the mark back.
class TCW_ZazLitForm : public ExerciseScreen {
    Q_OBJECT

public:
    TCW_ZazLitForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;

    // The exercise on show and where its letters lie; empty before the first one is loaded.
    const std::optional<ZazLitExercise>& Exercise() const { return m_exercise; }
    const std::optional<ZazLitLayout>& Layout() const { return m_layout; }

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFont m_font;
    QtTextMeasure m_measure;
    int m_ascent;
    std::optional<ZazLitExercise> m_pending;
    std::optional<ZazLitExercise> m_exercise;
    std::optional<ZazLitLayout> m_layout;
    QString m_letters; // the laid-out letters, one character each, ready to draw

    // Places the letters anew: after loading, and when the work area changes its width.
    void LayOut();
    void DXRamkaPaint(QPainter& painter);
    void DXRamkaMouseDown(QPoint position);
    void DXRamkaMouseMove(QPoint position);
};

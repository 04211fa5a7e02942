#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/cofanie/CofanieExercise.h"
#include "exercises/cofanie/CofanieLayout.h"
#include "platform/QtTextMeasure.h"

#include <QFont>
#include <optional>

class QLineEdit;
class QPushButton;

// The move-back passage: green words stand too far to the right; a click takes one back to its
// slot, where it opens in a borderless edit box for the pupil to put it in the right form.
class TCW_CofanieForm : public ExerciseScreen {
    Q_OBJECT

public:
    TCW_CofanieForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;
    // The keyboard is the screen's from the start: Tab opens the first word to move.
    void AfterStart() override;

    // The exercise on show and where its words lie; empty before the first one is loaded.
    const std::optional<CofanieExercise>& Exercise() const { return m_exercise; }
    const std::optional<CofanieLayout>& Layout() const { return m_layout; }

    QLineEdit* Edit1;
    // Never seen: it takes the keyboard focus whenever the edit box lets it go.
    QPushButton* BTN_TO_FOCUS;

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFont m_font;
    QtTextMeasure m_measure;
    std::optional<CofanieExercise> m_pending;
    std::optional<CofanieExercise> m_exercise;
    std::optional<CofanieLayout> m_layout;

    void DXRamkaPaint(QPainter& painter);
    void DXRamkaMouseDown(QPoint position);
    void DXRamkaMouseMove(QPoint position);
    void Relayout();
    void ParkEdit1();
    // Stores what the edit box holds into the open slot, if one is open, and lets the box go.
    void CloseSlot(CofanieExercise::EmptySlot empty);
    // Opens the slot of a movable word: the edit box over it, focused and all selected.
    void OpenWord(int word);
    // Enter: on to the next movable word after the open slot; past the last one the box goes.
    void Edit1Enter();
    // Tab: on to the next movable word, round the passage.
    void MoveRound();
};

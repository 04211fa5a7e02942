#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/wpisywaniewyr2/WpisywanieWyr2Exercise.h"
#include "exercises/wpisywaniewyr2/WpisywanieWyr2Layout.h"
#include "guidance/PanelPainting.h"

#include <optional>

class QLineEdit;
class QPushButton;

// The gap passage: a text with gaps that show a hint, and a borderless edit box that the pupil
// opens over a gap by clicking it and moves from gap to gap with Enter and Tab.
class TCW_WpisywanieWyr2Form : public ExerciseScreen {
    Q_OBJECT

public:
    TCW_WpisywanieWyr2Form(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;
    // The keyboard is the screen's from the start: Tab opens the first gap.
    void AfterStart() override;

    // The exercise on show and where its words lie; empty before the first one is loaded.
    const std::optional<WpisywanieWyr2Exercise>& Exercise() const { return m_exercise; }
    const std::optional<WpisywanieWyr2Layout>& Layout() const { return m_layout; }

    QLineEdit* Edit1;
    // Never seen: it takes the keyboard focus whenever the edit box lets it go.
    QPushButton* BTN_TO_FOCUS;

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PanelFontSet m_fonts;
    std::optional<WpisywanieWyr2Exercise> m_pending;
    std::optional<WpisywanieWyr2Exercise> m_exercise;
    std::optional<WpisywanieWyr2Layout> m_layout;

    void DXRamkaPaint(QPainter& painter);
    void DXRamkaMouseDown(QPoint position);
    void DXRamkaMouseMove(QPoint position);
    void Relayout();
    // What the edit box holds goes into its gap, if it is a change.
    void StoreEditText();
    // The edit box over the given gap, holding its text, focused and all selected.
    void OpenEditBox(int gapWord);
    // Enter: on to the next gap; past the passage's end the box goes away.
    void Edit1Enter();
    // Tab and the arrows: on to the next or previous gap, round the passage.
    void MoveEditBox(bool forward);
};

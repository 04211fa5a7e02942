#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/wpisywanie/WpisywanieExercise.h"
#include "exercises/wpisywanie/WpisywanieLayout.h"
#include "platform/QtTextMeasure.h"

#include <array>
#include <optional>

class QLabel;
class QPlainTextEdit;

// The typed answers exercise: up to ten questions one under the other, each with an answer line
// below it. The pupil types into a borderless box over the answer line, moves on with Enter and
// comes back to an answer by clicking it.
class TCW_WpisywanieForm : public ExerciseScreen {
    Q_OBJECT

public:
    static constexpr int Capacity = WpisywanieMaxQuestions;

    TCW_WpisywanieForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;
    void AfterStart() override;

    // The exercise on show; empty before the first one is loaded.
    const std::optional<WpisywanieExercise>& Exercise() const { return m_exercise; }

    // Index k - 1 holds lbl_k, Editk and odp_k.
    std::array<QLabel*, Capacity> lbl{};
    std::array<QPlainTextEdit*, Capacity> Edit{};
    std::array<QLabel*, Capacity> odp{};

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFont m_font;
    QtTextMeasure m_measure;
    std::optional<WpisywanieExercise> m_pending;
    std::optional<WpisywanieExercise> m_exercise;
    std::optional<WpisywanieLayout> m_pendingLayout;
    // Set while the screen itself moves the focus, so that the box it hides is not "left".
    bool m_moving = false;

    // Enter, Tab, Shift+Tab, Up and Down move between the answers; answers whether the key did.
    bool Edit1KeyPress(const QKeyEvent* key);
    void Edit1Exit(QFocusEvent* focus);
    void odp_1Click(int index);
    void Edit1Change(int index);
    // Shows the model's state: the one open box with its text and the focus, and the labels.
    void ShowAnswers(bool focus);
    void ShowLabel(int index);
    // A move the pupil made: the click sound, then the new state on the screen.
    void Moved();
};

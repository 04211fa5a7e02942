#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/truefalse/TrueFalseExercise.h"
#include "exercises/truefalse/TrueFalseLayout.h"

#include <QPixmap>
#include <array>
#include <optional>

class QLabel;
class TFreshOnMouseImage;

// The true-or-false exercise: up to ten statements, each with a mark button in a "true" and a
// "false" column under the columns' headings.
class TCW_TrueFalseForm : public ExerciseScreen {
    Q_OBJECT

public:
    static constexpr int Capacity = TrueFalseMaxStatements;

    TCW_TrueFalseForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;

    // The exercise on show; empty before the first one is loaded.
    const std::optional<TrueFalseExercise>& Exercise() const { return m_exercise; }
    // The picture of the given kind, as the buttons show it.
    const QPixmap& PictureOf(MarkPicture picture) const;
    // The mark button of a statement (0-based) in a column.
    TFreshOnMouseImage* Mark(int statement, MarkColumn column) const;

    // Index k - 1 holds lbl_k, IT_k and IF_k.
    std::array<QLabel*, Capacity> lbl{};
    std::array<TFreshOnMouseImage*, Capacity> IT{};
    std::array<TFreshOnMouseImage*, Capacity> IF{};
    // Lines 1 to 3 of the "true" heading (lbl_Nagl_1, lbl_Nagl_1a, lbl_Nagl_1b) and of the
    // "false" heading (lbl_Nagl_2, lbl_Nagl_2a, lbl_Nagl_2b).
    std::array<QLabel*, TrueFalseMaxHeadingLines> lbl_Nagl_1{};
    std::array<QLabel*, TrueFalseMaxHeadingLines> lbl_Nagl_2{};

    QPixmap img_True;
    QPixmap Img_False;
    QPixmap Img_OnMouse;
    QPixmap Img_OnMouse2;

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;

private:
    QFont m_statementFont;
    QFont m_headingFont;
    std::optional<TrueFalseExercise> m_pending;
    std::optional<TrueFalseLayout> m_pendingLayout;
    std::optional<TrueFalseExercise> m_exercise;

    void IT_1Click(int statement, MarkColumn column);
    void IT_1MouseEnter(int statement, MarkColumn column);
    void IT_1MouseLeave(int statement, MarkColumn column);
    // Every button of the exercise shows the picture its statement's state gives it.
    void ShowMarks();
    void SetMarkCursors(Qt::CursorShape cursor);
};

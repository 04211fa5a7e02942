#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/zaznaczanie/ZaznaczanieExercise.h"
#include "exercises/zaznaczanie/ZaznaczanieLayout.h"
#include "guidance/PanelPainting.h"

#include <optional>

// The word marking exercise: a passage whose words the pupil marks blue by clicking them.
class TCw_ZaznaczanieForm : public ExerciseScreen {
    Q_OBJECT

public:
    TCw_ZaznaczanieForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;

    // The exercise on show; empty before the first one is loaded.
    const std::optional<ZaznaczanieExercise>& Exercise() const { return m_exercise; }
    // Where the passage lies in the work area as it is now.
    const ZaznaczanieLayout& Layout() const;

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;

private:
    PanelFontSet m_fonts;
    std::optional<ZaznaczanieExercise> m_pending;
    std::optional<ZaznaczanieExercise> m_exercise;
    // The layout depends on the texts and the work area's width only: made again when either
    // changes, not on every paint or mouse move.
    mutable std::optional<ZaznaczanieLayout> m_layout;
    mutable int m_layoutWidth = -1;

    void DXRamkaPaint(QPainter& painter);
    void DXRamkaMouseDown(QPoint position);
    void DXRamkaMouseMove(QPoint position);
};

#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/zazbloki/ZazBlokiExercise.h"
#include "exercises/zazbloki/ZazBlokiLayout.h"
#include "guidance/PanelPainting.h"

#include <optional>

// The block marking exercise: a passage flowing through the work area, cut into blocks of
// words; a click on a word marks or unmarks its whole block in blue.
class TCW_ZazBlokiForm : public ExerciseScreen {
    Q_OBJECT

public:
    TCW_ZazBlokiForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;

    // The exercise on show; empty before the first one is loaded.
    const std::optional<ZazBlokiExercise>& Exercise() const { return m_exercise; }
    // Where the words of the exercise on show lie in the paint box now.
    const ZazBlokiLayout& Layout() const;

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override {}

private:
    PanelFontSet m_fonts;
    std::optional<ZazBlokiExercise> m_pending;
    std::optional<ZazBlokiExercise> m_exercise;
    // The layout depends on the words and the work area's width only, not on the marks: made
    // again when either changes, not on every paint or mouse move.
    mutable std::optional<ZazBlokiLayout> m_layout;
    mutable int m_layoutWidth = -1;

    void DXRamkaPaint(QPainter& painter);
    void DXRamkaMouseDown(QPoint position);
    void DXRamkaMouseMove(QPoint position);
};

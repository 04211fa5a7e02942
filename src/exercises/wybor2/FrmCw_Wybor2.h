#pragma once

#include "exercises/ExerciseScreen.h"
#include "exercises/choice/ChoiceColumn.h"
#include "exercises/wybor2/Wybor2Exercise.h"

#include <optional>

// The multiple choice exercise: a passage and up to four answers with check boxes, any number
// of them right, judged by the check button.
class TCW_Wybor2Form : public ExerciseScreen {
    Q_OBJECT

public:
    TCW_Wybor2Form(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;
    // The screen offers only the instruction, check, next and exit buttons.
    void AfterStart() override;

    // The exercise on show; empty before the first one is loaded.
    const std::optional<Wybor2Exercise>& Exercise() const { return m_exercise; }

    ChoiceColumn Answers; // lbl_1 … lbl_4 with IT_1 … IT_4

    // A click on answer `index` (0-based), on its label or its marker: the tick goes on or off.
    void lbl_1Click(int index);

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;

private:
    struct Pending {
        Wybor2Exercise Exercise;
        AnswerArea Area;
    };

    ChoicePassageView m_passage;
    std::optional<Pending> m_pending;
    std::optional<Wybor2Exercise> m_exercise;
    std::vector<bool> m_hovered;

    void ShowMarker(int index);
};

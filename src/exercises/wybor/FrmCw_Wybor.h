#pragma once

#include "exercises/DropDownPictures.h"

#include "exercises/ExerciseScreen.h"
#include "exercises/choice/ChoiceColumn.h"
#include "exercises/wybor/WyborExercise.h"

#include <QImage>

#include <optional>

class DropDownCell;

// The choice exercise: a passage and a column of answers, every click judged at once. In its
// second mode the right answer brings a drop-down of words, one of them right.
class TCW_WyborForm : public ExerciseScreen {
    Q_OBJECT

public:
    TCW_WyborForm(const ScreenKit& kit, ExerciseSession& session, QWidget* stage);

    void ReadExercise(const ExerciseFiles& files) override;
    void ShowSolution() override;

    // The exercise on show; empty before the first one is loaded.
    const std::optional<WyborExercise>& Exercise() const { return m_exercise; }

    ChoiceColumn Answers; // lbl_1 … lbl_10 with IT_1 … IT_10
    DropDownCell* lbl_combo;

    // A click on answer `index` (0-based), on its label or on its marker.
    void lbl_1Click(int index, bool onMarker);

protected:
    void TakePendingExercise() override;
    CheckOutcome EvaluateAnswers() override;
    void HideAnsweringControls() override;

private:
    struct Pending {
        WyborExercise Exercise;
        AnswerArea Area;
        DropDownPictures Pictures; // only for the drop-down mode
    };

    ChoicePassageView m_passage;
    std::optional<Pending> m_pending;
    std::optional<WyborExercise> m_exercise;
    QString m_stageTwoInstruction;

    void Hover(int index, bool entered);
    void Picked(int index);
    void SpeakComment(const std::optional<NarratorComment>& comment);
    void ShowAnswers();
};

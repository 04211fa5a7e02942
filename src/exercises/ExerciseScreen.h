#pragma once

#include "shell/Screen.h"

class ExerciseFiles;
class ExerciseSession;
class PaintBox;
class QLabel;
class TTransparentButton;
struct ExerciseKind;

// What a kind's evaluation makes of the pupil's answers.
enum class CheckOutcome {
    AllRight,
    SomeWrong,
    // The answer is turned away as a whole (every word of a passage marked): the check is used
    // up, but it neither comments nor ends the exercise, not even on the third attempt.
    Refused,
};

// The frame every exercise kind shares: the 640×480 window with its background, the
// instruction, the work area, the column of buttons, the three-check protocol with its solved
// and given-up endings, the next exercise of a test, and leaving. A kind adds its file
// format, drawing, answering, evaluation and solution.
class ExerciseScreen : public Screen {
    Q_OBJECT

public:
    ExerciseScreen(const ScreenKit& kit, ExerciseSession& session, const ExerciseKind& kind,
                   QWidget* stage);

    const ExerciseKind& Kind() const { return m_kind; }

    // Reads the exercise file into a pending exercise; raises a ContentError naming the file
    // and line, and changes nothing on the screen, when the file cannot be used.
    virtual void ReadExercise(const ExerciseFiles& files) = 0;
    // Takes the pending exercise over and builds the display: Attempts 0, not finished.
    void LoadExercise();
    // Writes the correct answers into the screen.
    virtual void ShowSolution() = 0;
    // What the kind does once the launcher has brought it up: the focus, its own buttons.
    virtual void AfterStart() {}

    int Attempts = 0;
    bool Finished = false;

    QLabel* lbl_Polecenie;
    PaintBox* DXRamka;
    TTransparentButton* btn_Info;
    TTransparentButton* btn_Book;
    TTransparentButton* btn_Ravozore;
    TTransparentButton* btn_sprawdz;
    TTransparentButton* btn_Next;
    TTransparentButton* btn_Multimedia;
    TTransparentButton* btn_SBiog;
    TTransparentButton* btn_Zakoncz;

    void btn_InfoClick();
    void btn_ravozoreClick();
    void btn_sprawdzClick();
    void btn_NextClick();
    void btn_ZakonczClick();
    // Ctrl+Enter: the check while it is offered, then the next exercise of a test.
    void CheckOrGoOn();

protected:
    // The kind's own part of loading: take the pending exercise over and lay it out.
    virtual void TakePendingExercise() = 0;
    // Judges every item, marking or resetting the wrong ones.
    virtual CheckOutcome EvaluateAnswers() = 0;
    // Hides the edit boxes and other controls the pupil answers with.
    virtual void HideAnsweringControls() = 0;

    // The cursor over an answerable item: the hand while the exercise runs.
    Qt::CursorShape ItemCursor() const {
        return Finished ? Qt::ArrowCursor : Qt::PointingHandCursor;
    }

    void ActiveChanged(bool active) override;
    void closeEvent(QCloseEvent* event) override;

    // The solved ending, for a kind that finds itself solved without a check: the caller sets
    // the attempt number first.
    void SolvedEnding();
    // The given-up ending, for a kind that counts its tries without a check.
    void FailedEnding();

    ExerciseSession& m_session;

private:
    const ExerciseKind& m_kind;

    bool MoreExercisesFollow() const;
};

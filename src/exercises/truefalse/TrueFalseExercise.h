#pragma once

#include "TrueFalseFile.h"

#include <array>
#include <vector>

// The pupil's answer to one statement, with the values the program has always used for them.
enum class TrueFalseAnswer {
    False = 0,
    True = 1,
    None = 10,
};

// What a mark button shows.
enum class MarkPicture {
    NotChosen,      // Img_False
    Chosen,         // img_True
    HoverNotChosen, // Img_OnMouse
    HoverChosen,    // Img_OnMouse2
};

// A running true-or-false exercise: each statement's answer and the pictures of its two mark
// buttons. A button's picture follows the clicks, the mouse and the checks as they happen
// rather than being worked out from the answer: a click under the mouse shows the plain
// chosen picture until the mouse leaves and comes back. Statements are numbered from 0.
// Whether the exercise is finished belongs to the common exercise frame, which ignores the
// pupil's clicks and hovering then.
class TrueFalseExercise {
public:
    // `file` as ParseTrueFalseFile gives it: at least one statement. Every statement starts
    // unanswered, both its buttons not chosen.
    explicit TrueFalseExercise(TrueFalseFile file);

    const TrueFalseFile& File() const { return m_file; }
    int StatementCount() const { return static_cast<int>(m_file.Statements.size()); }
    TrueFalseAnswer Answer(int statement) const;
    MarkPicture Picture(int statement, MarkColumn column) const;

    // Chooses the column's answer for the statement; the other button is no longer chosen.
    void Click(int statement, MarkColumn column);
    void MouseEnter(int statement, MarkColumn column);
    void MouseLeave(int statement, MarkColumn column);

    // Wipes every answer when all of them are the same, then every wrong one (an unanswered
    // statement is wrong); the right ones keep their marks. Answers whether every statement
    // is right.
    bool Check();
    // Each statement shows its correct answer as chosen.
    void ShowSolution();

private:
    struct StatementState {
        TrueFalseAnswer Answer = TrueFalseAnswer::None;
        std::array<MarkPicture, 2> Pictures{MarkPicture::NotChosen, MarkPicture::NotChosen};
    };

    TrueFalseFile m_file;
    std::vector<StatementState> m_state;

    StatementState& State(int statement);
    const StatementState& State(int statement) const;
    void Wipe(int statement);
    void SetAnswer(int statement, TrueFalseAnswer answer);
};

// The answer a click in the column gives.
TrueFalseAnswer AnswerOf(MarkColumn column);

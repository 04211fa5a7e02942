#pragma once

#include "WpisywanieFile.h"

#include <string>
#include <vector>

// A running typed answers exercise: what each answer box holds, what each answer label shows,
// which box is open, and what the last check found. Questions are numbered from 0. Whether the
// exercise is finished belongs to the common exercise frame, which ignores input once it is.
class WpisywanieExercise {
public:
    // Typed text is cut here, far beyond any answer, so that a paste cannot grow it without end.
    static constexpr int MaxTypedLength = 250;

    // `contents` as ParseWpisywanieFile gives it, with at least one question (an empty list is
    // refused with std::invalid_argument). The first box is open.
    explicit WpisywanieExercise(WpisywanieContents contents);

    int QuestionCount() const { return static_cast<int>(m_contents.Questions.size()); }
    int QuestionWidth() const { return m_contents.QuestionWidth; }
    const WpisywanieContents& Contents() const { return m_contents; }
    const WpisywanieQuestion& Question(int index) const;

    const std::string& BoxText(int index) const { return At(index).Box; }
    const std::string& LabelText(int index) const { return At(index).Label; }
    bool LabelBlue(int index) const { return At(index).Blue; }
    bool Right(int index) const { return At(index).Right; }

    // The question whose box is open, or was open last; whether a box is open at all.
    int Current() const { return m_current; }
    bool BoxOpen() const { return m_open; }
    bool KeysSeen() const { return m_keysSeen; }

    // A key pressed anywhere on the screen.
    void KeyPressed() { m_keysSeen = true; }
    // The open box's text changed; it is cut at MaxTypedLength bytes.
    void SetBoxText(std::string text);
    // Enter in the open box: its text goes to its label and the next box opens; after the last
    // question every box closes and the current question is the first.
    void Enter();
    // The open box lost the focus some other way: its text goes to its label (once a key has
    // been pressed) and the next box opens, after the last the first.
    void LeaveBox();
    // Tab, Up, Down: the open box's text goes to its label and the box of the question `step`
    // places on (wrapping round) opens. With every box closed the first (step ahead) or the
    // last (step back) opens.
    void Move(int step);
    // A click on an answer label: the open box's text goes to its label (once a key has been
    // pressed) and the clicked question's box opens with the text it last had.
    void ClickAnswer(int index);

    // Judges every question: its box text, with typed double quotes turned into "<" and ">",
    // is right when AnswersEqual holds for one of the accepted answers. Unless all are right,
    // every answer that is not exactly an accepted one is emptied, box and label alike.
    // Answers whether every question is right.
    bool Check();
    // The box closes for good.
    void CloseBox() { m_open = false; }
    // Every question not right, or whose answer a check emptied, shows its first accepted
    // answer in blue, with "<" and ">" as the Polish quotation marks.
    void ShowSolution();

private:
    struct Answer {
        std::string Box;
        std::string Label;
        bool Blue = false;
        bool Right = false;
    };

    const Answer& At(int index) const { return m_answers.at(static_cast<std::size_t>(index)); }
    Answer& At(int index) { return m_answers.at(static_cast<std::size_t>(index)); }
    // The open box's text goes to its label, which turns blue unless the text is blank.
    void CommitOpenBox();
    void Open(int index);

    WpisywanieContents m_contents;
    std::vector<Answer> m_answers;
    int m_current = 0;
    bool m_open = true;
    bool m_keysSeen = false;
};

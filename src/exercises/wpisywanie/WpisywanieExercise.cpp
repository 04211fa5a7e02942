/*
 * Keeps, for each question, a box text, a label text, a blue flag and a right flag in m_answers,
 * parallel to the questions, along with which box is current and whether it is open. Every move to
 * another box first commits the open box through CommitOpenBox and then calls Open. Check judges
 * every box and empties the wrong ones, and ShowSolution fills their labels afterwards. m_keysSeen
 * holds back commits on focus loss and clicks until some key has been pressed.
 */
#include "WpisywanieExercise.h"

#include "TypedQuotes.h"
#include "shell/Fields.h"
#include "shell/TextServices.h"

#include <algorithm>
#include <stdexcept>

WpisywanieExercise::WpisywanieExercise(WpisywanieContents contents)
    : m_contents(std::move(contents))
    , m_answers(m_contents.Questions.size()) {
    // Move and LeaveBox take the index modulo the question count, so a count of zero is refused
    // here.
    if (m_contents.Questions.empty())
        throw std::invalid_argument("a typed answers exercise needs a question");
}

const WpisywanieQuestion& WpisywanieExercise::Question(int index) const {
    return m_contents.Questions.at(static_cast<std::size_t>(index));
}

void WpisywanieExercise::SetBoxText(std::string text) {
    // Windows-1250 uses one byte per character, so cutting by bytes never splits a character.
    if (static_cast<int>(text.size()) > MaxTypedLength)
        text.resize(static_cast<std::size_t>(MaxTypedLength));
    At(m_current).Box = std::move(text);
}

void WpisywanieExercise::CommitOpenBox() {
    if (!m_open)
        return;
    Answer& answer = At(m_current);
    answer.Label = answer.Box;
    // A blank text still replaces the label, but it leaves the blue flag as it was.
    if (!Trim(answer.Label).empty())
        answer.Blue = true;
}

void WpisywanieExercise::Open(int index) {
    m_current = index;
    m_open = true;
}

void WpisywanieExercise::Enter() {
    m_keysSeen = true;
    CommitOpenBox();
    // With three questions, Enter in box 2 closes every box and makes question 0 current.
    if (m_current + 1 < QuestionCount()) {
        Open(m_current + 1);
        return;
    }
    m_current = 0;
    m_open = false;
}

void WpisywanieExercise::LeaveBox() {
    if (!m_open || !m_keysSeen)
        return;
    CommitOpenBox();
    // With three questions, leaving box 2 opens box 0.
    Open((m_current + 1) % QuestionCount());
}

void WpisywanieExercise::Move(int step) {
    if (!m_open) {
        Open(step > 0 ? 0 : QuestionCount() - 1);
        return;
    }
    CommitOpenBox();
    const int count = QuestionCount();
    // The second modulo keeps a step back in range: with four questions, box 0 and step -1 give
    // (-1 % 4 + 4) % 4 = 3.
    Open(((m_current + step) % count + count) % count);
}

void WpisywanieExercise::ClickAnswer(int index) {
    if (index < 0 || index >= QuestionCount())
        throw std::out_of_range("no such question");
    // Before any key has been pressed, the open box's text is not copied to its label.
    if (m_keysSeen)
        CommitOpenBox();
    Open(index);
}

bool WpisywanieExercise::Check() {
    // The text in the open box counts even if no key was pressed since it was opened.
    CommitOpenBox();
    std::vector<std::string> typed;
    bool allRight = true;
    for (int k = 0; k < QuestionCount(); ++k) {
        // The converted texts are kept so that the second pass can compare them exactly.
        typed.push_back(TypedQuotesToMarks(At(k).Box));
        const std::vector<std::string>& accepted = Question(k).Answers;
        At(k).Right = std::ranges::any_of(accepted, [&](const std::string& answer) {
            return AnswersEqual(answer, typed.back());
        });
        allRight = allRight && At(k).Right;
    }
    if (allRight)
        return true;
    // Answers right only up to blanks, letter case or a final full stop are emptied too: the
    // pupil is to type the form exactly as it is written.
    for (int k = 0; k < QuestionCount(); ++k) {
        if (std::ranges::find(Question(k).Answers, typed[static_cast<std::size_t>(k)]) !=
            Question(k).Answers.end())
            continue;
        At(k).Box.clear();
        At(k).Label.clear();
        At(k).Blue = false;
    }
    return false;
}

void WpisywanieExercise::ShowSolution() {
    for (int k = 0; k < QuestionCount(); ++k) {
        Answer& answer = At(k);
        const std::vector<std::string>& accepted = Question(k).Answers;
        // A right answer that the last check emptied would otherwise leave its line blank.
        if ((answer.Right && !answer.Label.empty()) || accepted.empty())
            continue;
        // The first accepted answer is the one shown, with its quotation marks rewritten.
        answer.Label = RewriteLineQuotes(accepted.front());
        answer.Blue = true;
    }
}

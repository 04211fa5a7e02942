/*
 * Keeps each statement's answer and the pictures of its two buttons, and changes them on clicks,
 * hovering, checks and the solution. SetAnswer is the one place an answer is set, and it resets
 * both pictures to their plain forms; MouseEnter and MouseLeave only switch one picture between
 * its hover and plain forms.
 */
#include "TrueFalseExercise.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::size_t Index(MarkColumn column) {
    return static_cast<std::size_t>(column);
}

TrueFalseAnswer CorrectAnswer(const TrueFalseStatement& statement) {
    return statement.True ? TrueFalseAnswer::True : TrueFalseAnswer::False;
}

} // namespace

TrueFalseAnswer AnswerOf(MarkColumn column) {
    return column == MarkColumn::True ? TrueFalseAnswer::True : TrueFalseAnswer::False;
}

TrueFalseExercise::TrueFalseExercise(TrueFalseFile file)
    : m_file(std::move(file))
    , m_state(m_file.Statements.size()) {
    if (m_file.Statements.empty())
        throw std::invalid_argument("a true-or-false exercise needs a statement");
}

TrueFalseExercise::StatementState& TrueFalseExercise::State(int statement) {
    return m_state.at(static_cast<std::size_t>(statement));
}

const TrueFalseExercise::StatementState& TrueFalseExercise::State(int statement) const {
    return m_state.at(static_cast<std::size_t>(statement));
}

TrueFalseAnswer TrueFalseExercise::Answer(int statement) const {
    return State(statement).Answer;
}

MarkPicture TrueFalseExercise::Picture(int statement, MarkColumn column) const {
    return State(statement).Pictures[Index(column)];
}

void TrueFalseExercise::SetAnswer(int statement, TrueFalseAnswer answer) {
    StatementState& state = State(statement);
    state.Answer = answer;
    // No column's answer equals None, so wiping leaves both buttons not chosen, whatever hover
    // form they had.
    for (const MarkColumn column : {MarkColumn::True, MarkColumn::False})
        state.Pictures[Index(column)] =
            AnswerOf(column) == answer ? MarkPicture::Chosen : MarkPicture::NotChosen;
}

void TrueFalseExercise::Click(int statement, MarkColumn column) {
    SetAnswer(statement, AnswerOf(column));
}

void TrueFalseExercise::MouseEnter(int statement, MarkColumn column) {
    StatementState& state = State(statement);
    state.Pictures[Index(column)] =
        state.Answer == AnswerOf(column) ? MarkPicture::HoverChosen : MarkPicture::HoverNotChosen;
}

void TrueFalseExercise::MouseLeave(int statement, MarkColumn column) {
    StatementState& state = State(statement);
    state.Pictures[Index(column)] =
        state.Answer == AnswerOf(column) ? MarkPicture::Chosen : MarkPicture::NotChosen;
}

void TrueFalseExercise::Wipe(int statement) {
    SetAnswer(statement, TrueFalseAnswer::None);
}

bool TrueFalseExercise::Check() {
    // Marking every statement alike needs no thought, so it is never taken as an answer.
    for (const TrueFalseAnswer alike : {TrueFalseAnswer::True, TrueFalseAnswer::False}) {
        // With three statements all answered True, every answer is wiped here; the False pass then
        // finds them all None and wipes nothing more.
        if (std::ranges::all_of(m_state,
                                [alike](const StatementState& s) { return s.Answer == alike; })) {
            for (int k = 0; k < StatementCount(); ++k)
                Wipe(k);
        }
    }
    bool allRight = true;
    for (int k = 0; k < StatementCount(); ++k) {
        // An unanswered statement holds None, which never equals a correct answer, so it counts as
        // wrong and is wiped again with no visible change.
        if (Answer(k) == CorrectAnswer(m_file.Statements[static_cast<std::size_t>(k)]))
            continue;
        Wipe(k);
        allRight = false;
    }
    return allRight;
}

void TrueFalseExercise::ShowSolution() {
    for (int k = 0; k < StatementCount(); ++k)
        SetAnswer(k, CorrectAnswer(m_file.Statements[static_cast<std::size_t>(k)]));
}

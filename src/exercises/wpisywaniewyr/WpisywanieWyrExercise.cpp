/*
 * Keeps the state of a running typed expressions exercise: each item's field text, colour, lock
 * and found-right flags, a used flag per accepted answer, and the current field. JudgeCurrent
 * locks by exact comparison, while Check and ShowSolution go by AnswersEqual. Using up an answer
 * marks it in every item that has it, so no shared answer can fill two fields.
 */
#include "WpisywanieWyrExercise.h"

#include "shell/TextServices.h"

#include <stdexcept>

WpisywanieWyrExercise::WpisywanieWyrExercise(WpisywanieWyrFile file)
    : m_rowSpacing(file.RowSpacing) {
    // The edit box needs a current field, and Step divides by the item count, so an empty file is
    // refused here.
    if (file.Items.empty())
        throw std::invalid_argument("a typed expressions exercise needs at least one item");
    for (WpisywanieWyrItem& item : file.Items) {
        for (const std::string& answer : item.Answers)
            m_longestAnswer = std::max(m_longestAnswer, static_cast<int>(answer.size()));
        Item state;
        state.Prompt = std::move(item.Prompt);
        state.Used.assign(item.Answers.size(), false);
        state.Answers = std::move(item.Answers);
        m_items.push_back(std::move(state));
    }
}

bool WpisywanieWyrExercise::AnswerUsed(int item, int answer) const {
    return At(item).Used.at(static_cast<std::size_t>(answer));
}

void WpisywanieWyrExercise::SetCurrentText(std::string text) {
    Item& item = At(m_current);
    if (item.Locked)
        return;
    // A found-right mark survives only while the text is unchanged.
    if (text != item.Text)
        // What the last check found right is no longer on show.
        item.FoundRight = false;
    item.Text = std::move(text);
    item.Blue = true;
}

template <typename Same> void WpisywanieWyrExercise::UseUp(const std::string& text, Same same) {
    for (Item& item : m_items) {
        for (std::size_t a = 0; a < item.Answers.size(); ++a) {
            // Reaches across items: if two items both accept "x", locking one with "x" uses up "x"
            // in the other too.
            if (same(item.Answers[a], text))
                item.Used[a] = true;
        }
    }
}

bool WpisywanieWyrExercise::JudgeCurrent() {
    Item& item = At(m_current);
    // A locked or empty field is not judged; the answer is still whether all fields are locked.
    if (item.Locked || item.Text.empty())
        return Solved();
    for (std::size_t a = 0; a < item.Answers.size(); ++a) {
        if (item.Used[a] || item.Answers[a] != item.Text)
            continue;
        item.Locked = true;
        ++m_lockedCount;
        UseUp(item.Text, [](const std::string& x, const std::string& y) { return x == y; });
        break;
    }
    return Solved();
}

void WpisywanieWyrExercise::Step(int direction) {
    const int count = ItemCount();
    for (int step = 1; step <= count; ++step) {
        // The double modulo keeps the index in range for a backward step: with 5 items, from 0 a
        // step of -1 gives (-1 % 5 + 5) % 5 = 4.
        const int candidate = ((m_current + direction * step) % count + count) % count;
        // The last try reaches the current field itself, so the box stays put when it is the only
        // open one, and also when none is open.
        if (!At(candidate).Locked) {
            m_current = candidate;
            return;
        }
    }
}

void WpisywanieWyrExercise::MoveNext() {
    Step(1);
}

void WpisywanieWyrExercise::MovePrevious() {
    Step(-1);
}

bool WpisywanieWyrExercise::Select(int item) {
    if (At(item).Locked)
        return false;
    m_current = item;
    return true;
}

void WpisywanieWyrExercise::Check() {
    for (Item& item : m_items) {
        if (item.Locked)
            continue;
        item.FoundRight = false;
        // The first unused answer that matches is enough; no answer is used up here.
        for (std::size_t a = 0; a < item.Answers.size() && !item.FoundRight; ++a)
            item.FoundRight = !item.Used[a] && AnswersEqual(item.Text, item.Answers[a]);
        if (!item.FoundRight) {
            item.Text.clear();
            // An emptied field turns black again.
            item.Blue = false;
        }
    }
}

void WpisywanieWyrExercise::ShowSolution() {
    for (Item& item : m_items) {
        if (item.Locked || item.FoundRight)
            continue;
        for (std::size_t a = 0; a < item.Answers.size(); ++a) {
            if (item.Used[a])
                continue;
            // The shown text stays in its old colour and the field is not locked.
            item.Text = item.Answers[a];
            UseUp(item.Text,
                  [](const std::string& x, const std::string& y) { return AnswersEqual(x, y); });
            break;
        }
    }
}

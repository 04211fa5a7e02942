/*
 * Keeps the pupil's comma mark behind each word and a cursor slot that wraps around at both ends,
 * by slot and by line. The screen feeds in line starts from the layout and moves the cursor; Check
 * grades and prunes the marks in a single pass.
 */
#include "PrzecinkiExercise.h"

#include "shell/TextServices.h"

#include <algorithm>
#include <stdexcept>

// m_commas is sized from m_words after the move only because m_words is declared first in the
// class; swapping the two members would size it from the emptied argument.
PrzecinkiExercise::PrzecinkiExercise(std::vector<PrzecinkiWord> words)
    : m_words(std::move(words))
    , m_commas(m_words.size(), false) {
    if (m_words.empty())
        throw std::invalid_argument("PrzecinkiExercise: an exercise needs at least one word");
    m_expectedCommas =
        static_cast<int>(std::ranges::count(m_words, true, &PrzecinkiWord::CommaExpected));
}

void PrzecinkiExercise::SetLineStarts(std::vector<int> starts) {
    // greater_equal finds the first pair that does not strictly rise, so {0, 4, 4} and {0, 6, 3}
    // are refused along with a start at or past the last word.
    const bool ordered = std::ranges::adjacent_find(starts, std::greater_equal<>()) == starts.end();
    if (starts.empty() || starts.front() != 0 || !ordered || starts.back() >= WordCount())
        throw std::invalid_argument("PrzecinkiExercise: line starts must rise from word 0");
    m_lineStarts = std::move(starts);
}

int PrzecinkiExercise::LineOf(int slot) const {
    const auto after = std::ranges::upper_bound(m_lineStarts, slot);
    return static_cast<int>(after - m_lineStarts.begin()) - 1;
}

std::string PrzecinkiExercise::CursorText() const {
    return HasComma(m_current) ? "," : "";
}

void PrzecinkiExercise::StoreCursorText(std::string_view text) {
    const auto slot = static_cast<std::size_t>(m_current);
    if (text == ",")
        m_commas[slot] = true;
    else if (Trim(text).empty())
        m_commas[slot] = false;
}

void PrzecinkiExercise::TypeComma() {
    StoreCursorText(",");
    NextSlot();
}

void PrzecinkiExercise::NextSlot() {
    m_current = (m_current + 1) % WordCount();
}

void PrzecinkiExercise::PreviousSlot() {
    // Adding WordCount keeps the operand non-negative: with 5 words, slot 0 gives (0 + 4) % 5 = 4.
    m_current = (m_current + WordCount() - 1) % WordCount();
}

void PrzecinkiExercise::SelectLine(int line) {
    // With 3 lines, -1 becomes 2 and 3 becomes 0.
    m_current = m_lineStarts[static_cast<std::size_t>((line + LineCount()) % LineCount())];
}

void PrzecinkiExercise::LineDown() {
    SelectLine(CurrentLine() + 1);
}

void PrzecinkiExercise::LineUp() {
    SelectLine(CurrentLine() - 1);
}

void PrzecinkiExercise::SelectSlot(int slot) {
    if (slot < 0 || slot >= WordCount())
        throw std::out_of_range("PrzecinkiExercise: no slot " + std::to_string(slot));
    m_current = slot;
}

bool PrzecinkiExercise::Check() {
    bool allRight = true;
    // With a comma expected only at slot 2 and the pupil's commas at 2 and 4, the result is false,
    // slot 4 is cleared and slot 2 stays.
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        if (m_commas[i] != m_words[i].CommaExpected)
            allRight = false;
        if (m_commas[i] && !m_words[i].CommaExpected)
            m_commas[i] = false;
    }
    return allRight;
}

void PrzecinkiExercise::ShowSolution() {
    for (std::size_t i = 0; i < m_words.size(); ++i)
        m_commas[i] = m_words[i].CommaExpected;
}

/*
 * Keeps the state of a running gap passage. It holds the words with each gap's current display
 * text, a GapState per word that is used only at gaps, and the gaps' word numbers in ascending
 * order for stepping between them. The frame selects a gap and stores typed text into it. It then
 * calls Check to judge every gap and rewrite the texts, and ShowSolution to fill in the ones still
 * wrong.
 */
#include "WpisywanieWyr2Exercise.h"

#include "shell/TextServices.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

WpisywanieWyr2Exercise::WpisywanieWyr2Exercise(Wyr2File file)
    : m_slotWidth(file.SlotWidth)
    , m_words(std::move(file.Words))
    , m_state(m_words.size()) {
    // The n-th gap of the passage takes the n-th answer list. A gap with no list left keeps an
    // empty one and can never be right.
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        if (!m_words[i].Gap)
            continue;
        GapState& state = m_state[i];
        state.Placeholder = m_words[i].Text;
        if (m_gaps.size() < file.Answers.size())
            state.Answers = std::move(file.Answers[m_gaps.size()]);
        m_gaps.push_back(static_cast<int>(i));
    }
    // NextGap, PreviousGap and FirstGap read front() or back() of m_gaps, so an empty list is
    // refused here.
    if (m_gaps.empty())
        throw std::invalid_argument("WpisywanieWyr2Exercise: a passage needs at least one gap");
}

const WpisywanieWyr2Exercise::GapState& WpisywanieWyr2Exercise::State(int gapWord) const {
    if (!Word(gapWord).Gap)
        throw std::out_of_range("WpisywanieWyr2Exercise: word " + std::to_string(gapWord) +
                                " is no gap");
    return m_state[static_cast<std::size_t>(gapWord)];
}

WpisywanieWyr2Exercise::GapState& WpisywanieWyr2Exercise::State(int gapWord) {
    // The non-const form reuses the const check through const_cast. This is allowed here because
    // the object itself is not const.
    return const_cast<GapState&>(std::as_const(*this).State(gapWord));
}

void WpisywanieWyr2Exercise::SelectGap(int gapWord) {
    if (gapWord != NoGap)
        State(gapWord);
    m_current = gapWord;
}

int WpisywanieWyr2Exercise::NextGap(bool* wrapped) const {
    // Since m_gaps ascends, upper_bound finds the first gap past the current one. With gaps 3, 7
    // and 12, current 7 gives 12, and current 12 runs past the end, giving 3 with wrapped set.
    // NoGap (-1) gives 3.
    const auto next = std::ranges::upper_bound(m_gaps, m_current);
    const bool pastEnd = next == m_gaps.end();
    if (wrapped)
        *wrapped = pastEnd;
    return pastEnd ? m_gaps.front() : *next;
}

int WpisywanieWyr2Exercise::PreviousGap() const {
    // lower_bound lands on the current gap, so the one before it is taken. Current 7 gives 3;
    // current 3, or NoGap, gives 12.
    const auto at = std::ranges::lower_bound(m_gaps, m_current);
    return at == m_gaps.begin() ? m_gaps.back() : *std::prev(at);
}

bool WpisywanieWyr2Exercise::StoreCurrentText(std::string_view text) {
    if (m_current == NoGap)
        return false;
    std::string& shown = m_words[static_cast<std::size_t>(m_current)].Text;
    // Blank or unchanged text leaves the gap as it was and reports no change, so the caller does
    // not relayout.
    if (Trim(text).empty() || text == shown)
        return false;
    shown = std::string(text);
    State(m_current).Typed = true;
    return true;
}

bool WpisywanieWyr2Exercise::Check() {
    int right = 0;
    for (const int gap : m_gaps) {
        GapState& state = m_state[static_cast<std::size_t>(gap)];
        std::string& text = m_words[static_cast<std::size_t>(gap)].Text;
        state.Right = std::ranges::any_of(state.Answers, [&text](const std::string& answer) {
            return AnswersEqual(answer, text);
        });
        if (state.Right) {
            text = Trim(text);
            ++right;
            continue;
        }
        // A wrong gap is untouched again, even one the pupil left showing its placeholder, so
        // that it is drawn centred and green like every other gap still to do.
        text = state.Placeholder;
        state.Typed = false;
    }
    return right == GapCount();
}

void WpisywanieWyr2Exercise::ShowSolution() {
    for (const int gap : m_gaps) {
        GapState& state = m_state[static_cast<std::size_t>(gap)];
        // Right gaps keep what the pupil typed. Shown marks only the gaps filled here.
        if (state.Right || state.Answers.empty())
            continue;
        m_words[static_cast<std::size_t>(gap)].Text = state.Answers.front();
        state.Shown = true;
    }
}

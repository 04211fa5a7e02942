/*
 * Keeps the lines of a spaces exercise with their current texts, one LineState per line and the
 * index of the current line. The screen writes the box's text through SetCurrentText and reports
 * keystrokes through CharacterTyped. Check marks each line right or puts it back to its given
 * text. ShowSolution reads the Right flags from the last check.
 */
#include "SpacjeExercise.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int MaxLengthReserve = 15;

// A template, so the same accessor serves const and non-const lines.
template <typename Line> auto& EditableText(Line& line) {
    return line.Segments[static_cast<std::size_t>(line.Editable)];
}

} // namespace

SpacjeExercise::SpacjeExercise(std::vector<SpacjeLine> lines)
    : m_lines(std::move(lines))
    , m_state(m_lines.size()) {
    // NextLine and PreviousLine take the remainder by LineCount, which must not be zero.
    if (m_lines.empty())
        throw std::invalid_argument("SpacjeExercise: an exercise needs at least one line");
}

SegmentColour SpacjeExercise::Colour(int index, int segment, bool finished) const {
    const SpacjeLine& line = Line(index);
    if (segment != line.Editable)
        return SegmentColour::Black;
    if (Edited(index))
        return SegmentColour::Blue;
    return finished || EditableText(line) == line.Given ? SegmentColour::Green
                                                        : SegmentColour::Blue;
}

const std::string& SpacjeExercise::CurrentText() const {
    return EditableText(Line(m_current));
}

int SpacjeExercise::CurrentMaxLength() const {
    // For example, a 20-byte text allows 35 characters in the box.
    return static_cast<int>(CurrentText().size()) + MaxLengthReserve;
}

void SpacjeExercise::SetCurrentText(std::string text) {
    EditableText(m_lines[static_cast<std::size_t>(m_current)]) = std::move(text);
}

void SpacjeExercise::CharacterTyped(char32_t character) {
    if (character != U'\r' && character != U'\t')
        m_state[static_cast<std::size_t>(m_current)].Edited = true;
}

void SpacjeExercise::SelectLine(int index) {
    if (index < 0 || index >= LineCount())
        throw std::out_of_range("SpacjeExercise: no line " + std::to_string(index));
    m_current = index;
}

void SpacjeExercise::NextLine() {
    m_current = (m_current + 1) % LineCount();
}

void SpacjeExercise::PreviousLine() {
    m_current = (m_current + LineCount() - 1) % LineCount();
}

bool SpacjeExercise::Check() {
    bool allRight = true;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        SpacjeLine& line = m_lines[i];
        LineState& state = m_state[i];
        std::string& text = EditableText(line);
        // An empty Answers list makes find return end(), so such a line is never right.
        state.Right =
            std::find(line.Answers.begin(), line.Answers.end(), text) != line.Answers.end();
        if (!state.Right && !line.Answers.empty()) {
            text = line.Given;
            state.Edited = false;
        }
        allRight = allRight && state.Right;
    }
    return allRight;
}

void SpacjeExercise::ShowSolution() {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        SpacjeLine& line = m_lines[i];
        // Before any check every Right flag is false, so every line with answers shows its first
        // one.
        if (!m_state[i].Right && !line.Answers.empty())
            EditableText(line) = line.Answers.front();
    }
}

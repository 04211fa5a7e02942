#pragma once

#include "SpacjeFile.h"

#include <string>
#include <vector>

enum class SegmentColour {
    Black, // not editable
    Green, // untouched, or the exercise is over
    Blue,  // the pupil's own text
};

// A running spaces exercise: the lines with the pupil's current texts, what the last check
// found, and which line the edit box is on. Lines are numbered from 0. Whether the exercise
// is finished belongs to the common exercise frame, which passes it where it matters.
class SpacjeExercise {
public:
    // `lines` as ParseSpacjeFile gives them: each with an editable segment. An empty list is
    // refused with std::invalid_argument, since moving between lines needs one.
    explicit SpacjeExercise(std::vector<SpacjeLine> lines);

    int LineCount() const { return static_cast<int>(m_lines.size()); }
    // The segments hold the current texts: the editable one shows what the pupil typed.
    const SpacjeLine& Line(int index) const { return m_lines.at(static_cast<std::size_t>(index)); }
    bool Edited(int index) const { return m_state.at(static_cast<std::size_t>(index)).Edited; }
    bool Right(int index) const { return m_state.at(static_cast<std::size_t>(index)).Right; }
    // Only the editable segment has a colour of its own: blue once typed into; otherwise green
    // while it shows its given text or the exercise is over, and blue when it shows another.
    SegmentColour Colour(int index, int segment, bool finished) const;

    // The line the edit box is on, its text, and the edit box's maximum length for it.
    int CurrentLine() const { return m_current; }
    const std::string& CurrentText() const;
    int CurrentMaxLength() const;

    // The edit box's text changed (by typing or by the program).
    void SetCurrentText(std::string text);
    // A character typed into the edit box; Enter and Tab do not count as editing.
    void CharacterTyped(char32_t character);
    // Moves the edit box; an index outside the lines throws std::out_of_range. The screen loads
    // CurrentText() into the box afterwards, so the change that loading causes lands on the new
    // line.
    void SelectLine(int index);
    void NextLine();     // after the last line, the first
    void PreviousLine(); // before the first line, the last

    // Judges every line by exact comparison with its accepted answers. A wrong line gets its
    // given text back and counts as untouched again; a line without accepted answers is never
    // right and is left as it is. Answers whether every line is right.
    bool Check();
    // Every line not right shows its first accepted answer; one without answers keeps its text.
    void ShowSolution();

private:
    struct LineState {
        bool Edited = false;
        bool Right = false;
    };

    std::vector<SpacjeLine> m_lines;
    std::vector<LineState> m_state;
    int m_current = 0;
};

#pragma once

#include "WpisywanieWyr2File.h"

#include <string>
#include <string_view>
#include <vector>

// A running gap passage: every gap's display text (its placeholder until the pupil types into
// it), what the last check found, and the gap the edit box serves. Words are numbered from 0;
// a gap is named by its word number. Whether the exercise is finished belongs to the frame.
class WpisywanieWyr2Exercise {
public:
    static constexpr int NoGap = -1;

    // `file` as ParseWpisywanieWyr2File gives it: at least one gap, an answer list per gap.
    explicit WpisywanieWyr2Exercise(Wyr2File file);

    int SlotWidth() const { return m_slotWidth; }
    int WordCount() const { return static_cast<int>(m_words.size()); }
    // A gap's Text is its display text.
    const Wyr2Word& Word(int index) const { return m_words.at(static_cast<std::size_t>(index)); }
    const std::string& Placeholder(int gapWord) const { return State(gapWord).Placeholder; }
    const std::vector<std::string>& Answers(int gapWord) const { return State(gapWord).Answers; }
    bool Typed(int gapWord) const { return State(gapWord).Typed; }
    bool Shown(int gapWord) const { return State(gapWord).Shown; }
    bool Right(int gapWord) const { return State(gapWord).Right; }
    int GapCount() const { return static_cast<int>(m_gaps.size()); }

    int CurrentGap() const { return m_current; }
    // A word that is not a gap throws std::out_of_range; NoGap lets the edit box go.
    void SelectGap(int gapWord);
    int FirstGap() const { return m_gaps.front(); }
    // The gap after the current one, or the first when there is none after it (or no current
    // gap). `wrapped` tells the caller that the search went past the passage's end.
    int NextGap(bool* wrapped = nullptr) const;
    // The gap before the current one, or the last when there is none before it.
    int PreviousGap() const;

    // The edit box's text goes into the current gap when, trimmed, it is not empty and differs
    // from what the gap shows: the gap is then typed. Answers whether the text changed.
    bool StoreCurrentText(std::string_view text);

    // Judges every gap with AnswersEqual against its accepted answers: a right gap keeps its
    // text trimmed; a wrong one shows its placeholder again and counts as untouched. Answers
    // whether every gap is right.
    bool Check();
    // Every gap not right shows its first accepted answer; one without answers keeps its text.
    void ShowSolution();

private:
    struct GapState {
        std::string Placeholder;
        std::vector<std::string> Answers;
        bool Typed = false;
        bool Shown = false;
        bool Right = false;
    };

    int m_slotWidth = 0;
    std::vector<Wyr2Word> m_words;
    std::vector<int> m_gaps;       // word numbers of the gaps, in passage order
    std::vector<GapState> m_state; // per word; only a gap's entry is used
    int m_current = NoGap;

    const GapState& State(int gapWord) const;
    GapState& State(int gapWord);
};

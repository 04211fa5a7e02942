#pragma once

#include "exercises/NarratorComment.h"

#include "WyborFile.h"

#include <optional>
#include <string>
#include <vector>

class RandomSource;

// A comment a narrator may speak: 'C', 'D' or 'M', and the comment's name.
// What a click on an answer brought.
struct AnswerClick {
    bool Right = false;
    // The attempt number the click sets for the result recording; none when it keeps the
    // number it had (mode 2).
    std::optional<int> AttemptNumber;
    // The answer was the right one and the exercise is over (mode 1).
    bool Solved = false;
};

// What a pick from the drop-down brought.
enum class PickOutcome {
    Right,  // solved: the attempt number is the number of wrong picks before it
    Wrong,  // another try
    Failed, // the third wrong pick: given up
};

// A running choice exercise. Every click is judged at once: a wrong answer disappears; the
// right one ends mode 1, and in mode 2 opens the second stage, a drop-down of words of which
// one is right, with three wrong picks allowed. Answers are numbered from 0 in their shuffled
// order. Whether the exercise is finished belongs to the common exercise frame.
class WyborExercise {
public:
    // Shuffles the file's answers with `random`.
    WyborExercise(WyborFile file, RandomSource& random);

    const WyborFile& File() const { return m_file; }
    int AnswerCount() const { return static_cast<int>(m_file.Answers.size()); }
    const ChoiceAnswer& Answer(int index) const {
        return m_file.Answers.at(static_cast<std::size_t>(index));
    }
    bool DropDownMode() const { return m_file.Mode != 1; }

    // 4 at the start, one less for every judged click and every wrong pick; may go below 0.
    int TriesLeft() const { return m_triesLeft; }
    int WrongChoices() const { return m_wrongChoices; }
    // Whether an answer still shows: wrong answers go when clicked, the others when the right
    // one is found.
    bool Shown(int index) const { return m_shown.at(static_cast<std::size_t>(index)); }
    // The answer found right, once it has been.
    std::optional<int> Found() const { return m_found; }
    // The drop-down's text: empty until a word is picked, then the last word picked.
    const std::string& Picked() const { return m_picked; }

    // A click on answer `index` while the exercise runs and the answer shows.
    AnswerClick ClickAnswer(int index);
    // A pick of drop-down entry `index` (0-based) in the second stage.
    PickOutcome Pick(int index);
    // Only right answers stay on show, and the given-up exercise's right word goes into the
    // drop-down.
    void ShowSolution();

private:
    WyborFile m_file;
    int m_triesLeft = 4;
    int m_wrongChoices = 0;
    std::vector<bool> m_shown;
    std::optional<int> m_found;
    std::string m_picked;
};

// Now and then a narrator comments on a wrong answer, by the tries left after it (3, 2 or 1);
// with fewer tries left nobody speaks.
std::optional<NarratorComment> ChooseWrongAnswerComment(int triesLeft, RandomSource& random);

// When the right answer of mode 1 comes only at the fourth click, the boy may comment.
std::optional<NarratorComment> ChooseLateRightComment(int triesLeft, RandomSource& random);

#pragma once

#include "exercises/choice/ChoiceAnswers.h"
#include "exercises/choice/ChoicePassage.h"

#include <string>
#include <vector>

class RandomSource;

// A multiple choice exercise as its ".wyb" file gives it: the shorter layout, with the
// passage on the first line and no drop-down.
struct Wybor2File {
    static constexpr int MaxAnswers = 4;

    ChoicePassage Passage;
    std::vector<ChoiceAnswer> Answers;
};

// Reads the multiple choice layout from its lines (Windows-1250 bytes); anything the exercise
// could not be run with raises a ContentError naming `fileName`, the line and any limit.
Wybor2File ParseWybor2File(const std::vector<std::string>& lines, const std::string& fileName);

// What a check made of the ticks.
struct Wybor2Check {
    bool AllTicked = false; // every one of four answers was ticked: the ticks were wiped first
    bool AllRight = false;
};

// A running multiple choice exercise: any number of its answers may be right, and the pupil
// ticks those. Answers are numbered from 0 in their shuffled order. Whether the exercise is
// finished belongs to the common exercise frame.
class Wybor2Exercise {
public:
    // Shuffles the file's answers with `random`.
    Wybor2Exercise(Wybor2File file, RandomSource& random);

    const Wybor2File& File() const { return m_file; }
    int AnswerCount() const { return static_cast<int>(m_file.Answers.size()); }
    const ChoiceAnswer& Answer(int index) const {
        return m_file.Answers.at(static_cast<std::size_t>(index));
    }
    bool Ticked(int index) const { return m_ticked.at(static_cast<std::size_t>(index)); }
    // What a marker shows: its tick, or after ShowSolution whether the answer is right.
    bool ShowsTicked(int index) const;

    void Toggle(int index);
    // Ticking all four answers is never accepted: the ticks are wiped before the judging. A
    // wrong tick is taken away; a right answer left unticked stays so.
    Wybor2Check Check();
    // The markers show the right answers; the ticks themselves stay as they were.
    void ShowSolution() { m_solutionShown = true; }

private:
    Wybor2File m_file;
    std::vector<bool> m_ticked;
    bool m_solutionShown = false;
};

#pragma once

#include "exercises/choice/ChoiceAnswers.h"
#include "exercises/choice/ChoicePassage.h"

#include <string>
#include <vector>

// A choice exercise as its ".wyb" file gives it: the passage, the answers to click, and for
// mode 2 the drop-down that follows the right answer.
struct WyborFile {
    static constexpr int MaxAnswers = 10;
    static constexpr int MaxChoices = 9;

    std::string StageTwoInstruction; // replaces the instruction once the right answer is found
    ChoicePassage Passage;
    int Mode = 1; // 1: answers only; anything else: answers, then the drop-down
    std::vector<ChoiceAnswer> Answers;
    int RightChoice = 0; // 1-based, of the last right answer line that named one
    // The line RightChoice was read from, for the checker's warnings (0 when none).
    int RightChoiceLine = 0;
    std::vector<std::string> Choices;
    int ChoicesLine = 0; // where the choices stand in the file
};

// Reads a ".wyb" file of the choice kind from its lines (Windows-1250 bytes). Anything the
// exercise could not be run with raises a ContentError naming `fileName`, the line and, for
// a count, its limit.
WyborFile ParseWyborFile(const std::vector<std::string>& lines, const std::string& fileName);

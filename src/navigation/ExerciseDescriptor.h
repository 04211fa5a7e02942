#pragma once

#include <array>
#include <string>
#include <vector>

// The seven-line ".fcs" file that tells how an exercise is shown: the instruction label, the
// work area, the pictures, the advice pages and the exercise kind. Texts are Windows-1250.
struct ExerciseDescriptor {
    int InstructionLeft = 0;
    int InstructionTop = 0;
    int InstructionWidth = 0;
    std::string InstructionFont;
    int InstructionFontSize = 0;
    std::string InstructionText;
    int WorkAreaLeft = 0;
    int WorkAreaTop = 0;
    int WorkAreaWidth = 0;
    int WorkAreaHeight = 0;
    std::string BackgroundName;
    std::string DescriptorPicture1;
    std::string DescriptorPicture2;
    std::vector<std::string> AdviceList; // empty when the exercise has no advice
    std::string KindName;

    static constexpr std::size_t AdviceCapacity = 10;

    // What a 640×480 screen can make use of, with room for content placed partly off it.
    struct Range {
        int Lowest;
        int Highest;
    };
    static constexpr Range PlaceRange{-10000, 10000};
    static constexpr Range FontSizeRange{1, 1000};
    // The length of the key that opens each of the seven lines.
    static constexpr std::array<std::size_t, 7> KeyLengths{10, 6, 4, 11, 9, 12, 3};

    // Reads the first seven lines; each starts with a key of fixed length that is skipped
    // unread. A missing line, a number that is not a decimal integer or lies outside its range,
    // or a picture or advice name that leads out of its folder raises a ContentError naming the
    // file and the line.
    static ExerciseDescriptor Parse(const std::vector<std::string>& lines,
                                    const std::string& fileName);
};

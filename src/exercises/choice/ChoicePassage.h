#pragma once

#include "guidance/PanelMarkup.h"

#include <string>
#include <vector>

// The passage the two choice kinds show above their answers, and where it lies: its file line
// places the paint box itself.
struct ChoicePassage {
    static constexpr int MaxWords = 300;
    // The paint box is always this high; text below it is cut off.
    static constexpr int Height = 450;

    int Left = 0;
    int Top = 0;
    int Width = 0;
    std::vector<std::string> Words; // rewritten: Polish quotation marks, indent marks
};

// Reads a passage line: `labelLength` characters of label, then five fields each ended by a
// comma (left, top and width of the paint box, two unread ones), then the passage to the end
// of the line. A missing comma, a number that is not one or leaves the screen's reach, and
// more words than the passage holds raise a ContentError naming the file and line.
ChoicePassage ReadChoicePassage(const std::string& line, int labelLength,
                                const std::string& fileName, int lineNumber);

// Flows the passage into a box of the given width, word after word. The room a word asks for
// is measured with its markers and indent marks still on it, in the style it would be drawn
// in; "@" breaks the line, "%" and "^" make the next word bold or italic, and a word that
// starts with indent marks moves right by IndentWidth for each. A word that does not fit goes
// to the next line, unless it starts the line already: a word wider than the box then stays
// on its line instead of leaving an empty line above it.
std::vector<PlacedWord> LayOutChoicePassage(const std::vector<std::string>& words, int boxWidth,
                                            int lineHeight, const PanelFonts& fonts);

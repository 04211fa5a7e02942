#pragma once

#include <string>
#include <vector>

// The line of a dragging kind's file that names a word or phrase and where it belongs: the
// text before the first ",", then a decimal number (blanks around it allowed).
struct DraggedItemLine {
    std::string Text;
    int Target = 0;
};

// Reads such a line; `target` names the number in the messages ("numer kolumny"). A line
// without a comma, with an empty text (nothing to take hold of) or without a number raises a
// ContentError naming the file and the line.
DraggedItemLine ReadDraggedItemLine(const std::string& line, int lineNumber,
                                    const std::string& target, const std::string& fileName);

// The given 1-based line of a file; a file that ends before it raises a ContentError saying
// what the line should hold.
const std::string& RequiredLine(const std::vector<std::string>& lines, int lineNumber,
                                const std::string& what, const std::string& fileName);

#pragma once

#include <string>
#include <vector>

// Exercise files open with lines of a fixed-length label, which the reader skips unread, and a
// decimal number after it ("Ile linii: 12"). Reads the number of the given 1-based line, which
// must lie from `lowest` to `highest`; `what` names it in the messages ("liczba pytań"). A
// missing line, a label without a number and a number out of range raise a ContentError.
int ReadLabelledNumber(const std::vector<std::string>& lines, int lineNumber, int labelLength,
                       const std::string& what, int lowest, int highest,
                       const std::string& fileName);

// The text of the given 1-based line after its label of `labelLength` characters (empty when
// the line is no longer than its label). A missing line raises a ContentError naming `what`.
std::string ReadLabelledText(const std::vector<std::string>& lines, int lineNumber, int labelLength,
                             const std::string& what, const std::string& fileName);

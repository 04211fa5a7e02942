/*
 * Reads values from the fixed-label lines at the head of an exercise file. A missing line, a
 * non-number or an out-of-range number becomes a ContentError that names the file and the 1-based
 * line.
 */
#include "LabelledNumber.h"

#include "shell/ContentError.h"
#include "shell/Fields.h"
#include "shell/Numbers.h"
#include "shell/TextServices.h"

#include <algorithm>

int ReadLabelledNumber(const std::vector<std::string>& lines, int lineNumber, int labelLength,
                       const std::string& what, int lowest, int highest,
                       const std::string& fileName) {
    if (lineNumber < 1 || static_cast<int>(lines.size()) < lineNumber)
        throw ContentError(fileName, lineNumber, "brak wiersza, w którym ma stać " + what);
    const std::string& line = lines[static_cast<std::size_t>(lineNumber - 1)];
    // The text from position labelLength+1 to the end of the line, trimmed, is taken as the
    // number.
    const std::string number = Trim(CopyText(line, labelLength + 1, static_cast<int>(line.size())));
    const std::optional<int> value = ParseDecimalInteger(number);
    // Text that is no numeral at all reports what stood there. A numeral that ParseDecimalInteger
    // still rejects falls through to the range message below.
    if (!value && !IsDecimalNumeral(number))
        throw ContentError(fileName, lineNumber,
                           "po " + std::to_string(labelLength) + " znakach opisu ma stać " + what +
                               ", a stoi „" + number + "”");
    // Both bounds are inclusive: with lowest 1 and highest 50, 50 passes and 51 fails.
    if (!value || *value < lowest || *value > highest)
        throw ContentError(fileName, lineNumber,
                           what + " ma wynosić od " + std::to_string(lowest) + " do " +
                               std::to_string(highest) + ", a wynosi " + number);
    return *value;
}

std::string ReadLabelledText(const std::vector<std::string>& lines, int lineNumber, int labelLength,
                             const std::string& what, const std::string& fileName) {
    if (lineNumber < 1 || static_cast<int>(lines.size()) < lineNumber)
        throw ContentError(fileName, lineNumber, "brak wiersza, w którym ma stać " + what);
    const std::string& line = lines[static_cast<std::size_t>(lineNumber - 1)];
    // A negative label length counts as 0, so the whole line comes back. The text skips exactly
    // labelLength characters and, unlike the number, is not trimmed.
    const auto label = static_cast<std::size_t>(std::max(labelLength, 0));
    return line.size() > label ? line.substr(label) : std::string();
}

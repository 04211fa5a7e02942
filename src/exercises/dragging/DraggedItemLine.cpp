/*
 * Reads the item lines of the dragging kinds and fetches required lines, throwing a ContentError
 * with the file and line when either fails.
 */
#include "DraggedItemLine.h"

#include "shell/ContentError.h"
#include "shell/Fields.h"
#include "shell/Numbers.h"
#include "shell/TextServices.h"

DraggedItemLine ReadDraggedItemLine(const std::string& line, int lineNumber,
                                    const std::string& target, const std::string& fileName) {
    // PosFrom answers one past the comma, 255 when there is none.
    const int afterComma = PosFrom(1, line, ",");
    if (afterComma <= 0 || afterComma == 255)
        throw ContentError(fileName, lineNumber,
                           "po tekście ma stać przecinek i " + target + ", a wiersz to „" + line +
                               "”");
    DraggedItemLine item;
    // afterComma - 2 characters from the first: in "kot,2" the comma is at 4 and afterComma is 5,
    // so the 3 letters "kot" are taken.
    item.Text = CopyText(line, 1, afterComma - 2);
    // A line that starts with the comma leaves nothing here.
    if (item.Text.empty())
        throw ContentError(fileName, lineNumber,
                           "tekst przed przecinkiem jest pusty: nie da się go chwycić myszą");
    // Everything after the first comma, trimmed, so "kot, 2 " gives "2".
    const std::string number = Trim(CopyText(line, afterComma, static_cast<int>(line.size())));
    const std::optional<int> value = ParseDecimalInteger(number);
    if (!value)
        throw ContentError(fileName, lineNumber,
                           "po przecinku ma stać " + target + ", a stoi „" + number + "”");
    item.Target = *value;
    return item;
}

const std::string& RequiredLine(const std::vector<std::string>& lines, int lineNumber,
                                const std::string& what, const std::string& fileName) {
    // Line numbers are 1-based, so 0 counts as missing just like a line past the end.
    if (lineNumber < 1 || lineNumber > static_cast<int>(lines.size()))
        throw ContentError(fileName, lineNumber, "brak wiersza, w którym ma stać " + what);
    return lines[static_cast<std::size_t>(lineNumber - 1)];
}

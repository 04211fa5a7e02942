/*
 * Reads the pupil registry and the face list as text lines for the ranking. Each registry line is
 * cut at its "=" separators, found one after another from the previous one. A bad line raises a
 * ContentError, which ReadRankingCandidates reports before going on, so the other lines still
 * count.
 */
#include "RegistryForRanking.h"

#include "platform/ContentPath.h"
#include "platform/TextFiles.h"
#include "platform/UserMessages.h"
#include "shell/ContentError.h"
#include "shell/Fields.h"
#include "shell/Numbers.h"
#include "shell/TextServices.h"

#include <QFileInfo>

namespace {

constexpr int MaxFaceNames = 299;

// A search result of zero, a negative number or 255 counts as no separator.
bool Found(int separator) {
    return separator > 0 && separator != 255;
}

RankingCandidate ReadRegistryLine(const std::string& line, const std::string& fileName,
                                  int lineNumber) {
    const int first = PosFrom(1, line, "=");
    // The second search starts at the first separator. It gives -1 when the first is missing, so
    // such a line is rejected below.
    const int second = Found(first) ? PosFrom(first, line, "=") : -1;
    if (!Found(second))
        throw ContentError(fileName, lineNumber, "oczekiwano: imię=folder=podobizna=płeć");
    const int third = PosFrom(second, line, "=");
    // The face number is trimmed, so spaces around it are accepted.
    const auto face = ParseDecimalInteger(Trim(FieldBetween(line, second, third)));
    if (!face)
        throw ContentError(fileName, lineNumber, "numer podobizny nie jest liczbą całkowitą");
    // The name comes before the first separator, and the folder lies between the first and the
    // second; anything after the face number is not read.
    return {CopyText(line, 1, first - 2), FieldBetween(line, first, second), *face};
}

} // namespace

std::vector<RankingCandidate> ReadRankingCandidates(const QString& installRoot,
                                                    UserMessages& messages) {
    const QString path = ResolvePath(installRoot, QStringLiteral("\\Login\\Logosy.txt"));
    // A missing registry gives no pupils without a message, unlike a file that exists but cannot
    // be read.
    if (!QFileInfo::exists(path))
        return {};
    std::vector<std::string> lines;
    try {
        lines = ReadTextLines(path);
    } catch (const ContentError& error) {
        messages.showMessage(DescribeContentError(error));
        return {};
    }
    std::vector<RankingCandidate> pupils;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Blank lines are skipped but keep their count, so index + 1 is the line's number in the
        // file.
        if (Trim(lines[index]).empty())
            continue;
        try {
            pupils.push_back(
                ReadRegistryLine(lines[index], path.toStdString(), static_cast<int>(index) + 1));
        } catch (const ContentError& error) {
            messages.showMessage(DescribeContentError(error));
        }
    }
    return pupils;
}

std::vector<std::string> ReadFaceNames(const QString& installRoot, UserMessages& messages) {
    std::vector<std::string> names;
    try {
        for (const std::string& line :
             ReadTextLines(ResolvePath(installRoot, QStringLiteral("\\Facjaty\\spis.txt")))) {
            // The limit is checked before each addition, so at most 299 names are kept, and blank
            // lines do not count towards it.
            if (names.size() == MaxFaceNames)
                break;
            if (std::string name = Trim(line); !name.empty())
                names.push_back(std::move(name));
        }
    } catch (const ContentError& error) {
        // The file is read whole before the loop, so a read failure leaves the list empty.
        messages.showMessage(DescribeContentError(error));
    }
    return names;
}

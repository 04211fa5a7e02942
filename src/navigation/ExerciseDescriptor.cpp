/*
 * Parses an exercise descriptor's seven lines into an ExerciseDescriptor. Any missing line, bad or
 * out-of-range number, or name leaving its root becomes a ContentError naming the file, the line
 * and the problem. DescriptorLines wraps the lines and file name and does every check: Value
 * strips each line's fixed-length key, Number parses and range-checks, and Name checks a path
 * stays inside its root. Parse reads the lines in order from 1 to 7, so the first problem met is
 * the one reported.
 */
#include "ExerciseDescriptor.h"

#include "shell/ContentError.h"
#include "shell/Fields.h"
#include "shell/Numbers.h"
#include "shell/RootedFragment.h"
#include "shell/TextServices.h"

#include <array>

namespace {

// Short names for the two inclusive ranges that the numbers are checked against.
constexpr ExerciseDescriptor::Range Position = ExerciseDescriptor::PlaceRange;
constexpr ExerciseDescriptor::Range FontSize = ExerciseDescriptor::FontSizeRange;

// One description per descriptor line, in line order, used only in the missing-line message.
constexpr std::array<const char*, 7> LineContents{"położenie, czcionka i treść polecenia",
                                                  "ramka ćwiczenia",
                                                  "obrazek tła",
                                                  "obrazki",
                                                  "wiersz nieużywany",
                                                  "dobre rady",
                                                  "rodzaj ćwiczenia"};

class DescriptorLines {
public:
    // Holds references rather than copies, so the lines and file name must outlive it; in Parse it
    // is a local.
    DescriptorLines(const std::vector<std::string>& lines, const std::string& fileName)
        : m_lines(lines)
        , m_fileName(fileName) {}

    // The line's value: what follows its key.
    std::string Value(int line) const {
        if (static_cast<int>(m_lines.size()) < line)
            Fail(line,
                 "brak wiersza " + std::to_string(line) + " (" + LineContents[line - 1] + ")");
        const std::string& text = m_lines[static_cast<std::size_t>(line - 1)];
        const std::size_t key = ExerciseDescriptor::KeyLengths[static_cast<std::size_t>(line - 1)];
        // A line no longer than its key gives an empty value rather than an error. For example, a
        // 10-character key on a 10-character line gives "".
        return text.size() > key ? text.substr(key) : std::string();
    }

    // A number the screen places things with; beyond the range no screen can use it, and the
    // arithmetic that places it would overflow.
    int Number(int line, const std::string& text, const char* what,
               const ExerciseDescriptor::Range& range) const {
        // Spaces around the number are trimmed before parsing, but the message quotes the text
        // untrimmed.
        const std::optional<int> number = ParseDecimalInteger(Trim(text));
        if (!number)
            Fail(line, std::string(what) + " „" + text + "” nie jest liczbą całkowitą");
        if (*number < range.Lowest || *number > range.Highest)
            Fail(line, std::string(what) + " " + std::to_string(*number) + " poza zakresem od " +
                           std::to_string(range.Lowest) + " do " + std::to_string(range.Highest));
        return *number;
    }

    // A name the program opens a file by, below the folder it belongs in.
    std::string Name(int line, std::string name, const char* what) const {
        // The name is checked as given and returned unchanged.
        if (!StaysInsideRoot(name))
            Fail(line, LeavesRootProblem(what, name));
        return name;
    }

    // Because of [[noreturn]], callers can use their result after Fail without a return on the
    // failing path.
    [[noreturn]] void Fail(int line, const std::string& problem) const {
        throw ContentError(m_fileName, line, problem);
    }

private:
    const std::vector<std::string>& m_lines;
    const std::string& m_fileName;
};

std::string PictureOrDefault(std::string name, const char* fallback) {
    return name.empty() || name == "aaa" ? fallback : name;
}

// A whole value of "0" or "1", or a list whose first item is "0" or "1", means there are no advice
// pages. Otherwise the value is cut at commas into at most AdviceCapacity items, and any further
// items are dropped. "a,b," gives a and b: the loop stops once nothing is left, so a trailing
// comma adds no empty item.
std::vector<std::string> AdviceItems(const std::string& value) {
    if (value == "0" || value == "1")
        return {};
    std::vector<std::string> items;
    std::string rest = value;
    while (!rest.empty() && items.size() < ExerciseDescriptor::AdviceCapacity) {
        const std::size_t comma = rest.find(',');
        items.push_back(rest.substr(0, comma));
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    }
    if (!items.empty() && (items.front() == "0" || items.front() == "1"))
        return {};
    return items;
}

} // namespace

ExerciseDescriptor ExerciseDescriptor::Parse(const std::vector<std::string>& lines,
                                             const std::string& fileName) {
    const DescriptorLines file(lines, fileName);
    ExerciseDescriptor descriptor;

    const std::string instruction = file.Value(1);
    const std::vector<int> commas = SeparatorChain(instruction, ",", 5);
    descriptor.InstructionLeft =
        file.Number(1, CopyText(instruction, 1, commas[0] - 2), "lewa krawędź", Position);
    descriptor.InstructionTop =
        file.Number(1, FieldBetween(instruction, commas[0], commas[1]), "górna krawędź", Position);
    descriptor.InstructionWidth =
        file.Number(1, FieldBetween(instruction, commas[1], commas[2]), "szerokość", Position);
    // The font name is kept as it stands, neither trimmed nor checked.
    descriptor.InstructionFont = FieldBetween(instruction, commas[2], commas[3]);
    descriptor.InstructionFontSize = file.Number(1, FieldBetween(instruction, commas[3], commas[4]),
                                                 "wielkość czcionki", FontSize);
    descriptor.InstructionText =
        RewriteLineQuotes(CopyText(instruction, commas[4], static_cast<int>(instruction.size())));

    const std::string area = file.Value(2);
    const std::vector<int> areaCommas = SeparatorChain(area, ",", 4);
    descriptor.WorkAreaLeft =
        file.Number(2, CopyText(area, 1, areaCommas[0] - 2), "lewa krawędź", Position);
    descriptor.WorkAreaTop =
        file.Number(2, FieldBetween(area, areaCommas[0], areaCommas[1]), "górna krawędź", Position);
    descriptor.WorkAreaWidth =
        file.Number(2, FieldBetween(area, areaCommas[1], areaCommas[2]), "szerokość", Position);
    // Without a fourth comma the height runs to the end of the line, however short it is.
    const bool fourthComma = areaCommas[3] > 0 && areaCommas[3] != 255;
    const std::string height = fourthComma
                                   ? FieldBetween(area, areaCommas[2], areaCommas[3])
                                   : CopyText(area, areaCommas[2], static_cast<int>(area.size()));
    descriptor.WorkAreaHeight = file.Number(2, height, "wysokość", Position);

    descriptor.BackgroundName = file.Name(3, file.Value(3), "obrazek tła");

    const std::string pictures = file.Value(4);
    const std::size_t equals = pictures.find('=');
    descriptor.DescriptorPicture1 =
        file.Name(4, PictureOrDefault(Trim(pictures.substr(0, equals)), "_PCb_def"), "obrazek");
    descriptor.DescriptorPicture2 =
        file.Name(4,
                  PictureOrDefault(equals == std::string::npos ? std::string()
                                                               : Trim(pictures.substr(equals + 1)),
                                   "_CB_def"),
                  "obrazek");

    file.Value(5);
    descriptor.AdviceList = AdviceItems(file.Value(6));
    // Every advice page name must stay inside its root; the names are kept as they were cut.
    for (const std::string& page : descriptor.AdviceList)
        file.Name(6, page, "strona dobrych rad");
    // The kind name is kept as written, neither trimmed nor checked.
    descriptor.KindName = file.Value(7);
    return descriptor;
}

/*
 * Turns the lines of a typed expressions file into a WpisywanieWyrFile. The first two lines give
 * labelled numbers: the item count and the row spacing. Then one item is read per line, as many as
 * the count says. ReadItem splits each item line into a prompt, its answers and an unread rest,
 * and CheckLength caps every prompt and answer at MaxTextLength. Any broken rule throws a
 * ContentError with the file name and the 1-based line, so parsing stops at the first fault. Lines
 * after the counted items are never looked at.
 */
#include "WpisywanieWyrFile.h"

#include "exercises/LabelledNumber.h"
#include "shell/ContentError.h"
#include "shell/Fields.h"
#include "shell/Numbers.h"
#include "shell/TextServices.h"

namespace {

// Width of the label that stands before each of the two numbers on the first two lines.
constexpr int LabelLength = 11;

void CheckLength(const std::string& text, const std::string& what, const std::string& fileName,
                 int lineNumber) {
    if (static_cast<int>(text.size()) > WpisywanieWyrFile::MaxTextLength)
        throw ContentError(fileName, lineNumber,
                           what + " ma " + std::to_string(text.size()) +
                               " znaków, a może mieć najwyżej " +
                               std::to_string(WpisywanieWyrFile::MaxTextLength));
}

WpisywanieWyrItem ReadItem(const std::string& line, const std::string& fileName, int lineNumber) {
    // An empty line fails here before line[0] is read. Only one digit is read, so 0 to 9 pass this
    // test and the next one narrows them to MaxAnswers.
    if (line.empty() || line[0] < '0' || line[0] > '9')
        throw ContentError(fileName, lineNumber,
                           "wiersz ma zaczynać się cyfrą: liczbą poprawnych odpowiedzi (od 0 do " +
                               std::to_string(WpisywanieWyrItem::MaxAnswers) + ")");
    const int count = line[0] - '0';
    if (count > WpisywanieWyrItem::MaxAnswers)
        throw ContentError(fileName, lineNumber,
                           "liczba poprawnych odpowiedzi ma wynosić od 0 do " +
                               std::to_string(WpisywanieWyrItem::MaxAnswers) + ", a wynosi " +
                               std::to_string(count));
    // The second character separates the digit from the prompt and is never read.
    std::string_view rest = line.size() > 2 ? std::string_view(line).substr(2) : std::string_view();
    // For "2 Kot*cat*kitty*" the rest is "Kot*cat*kitty*", so the prompt is "Kot" and "cat*kitty*"
    // is left for the answers. A line without any star fails, even with a count of 0.
    const std::size_t promptEnd = rest.find('*');
    if (promptEnd == std::string_view::npos)
        throw ContentError(fileName, lineNumber,
                           "hasło ma się kończyć gwiazdką „*”, po której stoją odpowiedzi");
    WpisywanieWyrItem item;
    item.Prompt = std::string(rest.substr(0, promptEnd));
    CheckLength(item.Prompt, "hasło", fileName, lineNumber);
    rest.remove_prefix(promptEnd + 1);
    for (int k = 1; k <= count; ++k) {
        const std::size_t end = rest.find('*');
        // The last answer may stand without its closing star.
        std::string answer(rest.substr(0, end));
        // With no star left the rest is emptied, so any answer still expected after it is empty
        // and throws.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::string which = "odpowiedź nr " + std::to_string(k);
        if (answer.empty())
            throw ContentError(fileName, lineNumber,
                               which + " jest pusta albo jej brak (pierwsza cyfra wiersza " +
                                   "zapowiada " + std::to_string(count) + ")");
        CheckLength(answer, which, fileName, lineNumber);
        item.Answers.push_back(std::move(answer));
    }
    // For "1 Kot*cat*kitty" the loop takes only "cat". "kitty" is not rejected but kept here for
    // the checker's warning.
    item.Unread = std::string(rest);
    return item;
}

} // namespace

WpisywanieWyrFile ParseWpisywanieWyrFile(const std::vector<std::string>& lines,
                                         const std::string& fileName) {
    WpisywanieWyrFile file;
    const int count = ReadLabelledNumber(lines, 1, LabelLength, "liczba haseł", 1,
                                         WpisywanieWyrFile::MaxItems, fileName);
    file.RowSpacing = ReadLabelledNumber(lines, 2, LabelLength, "odstęp między wierszami", 0,
                                         WpisywanieWyrFile::MaxRowSpacing, fileName);
    if (static_cast<int>(lines.size()) < count + 2)
        throw ContentError(
            fileName, static_cast<int>(lines.size()) + 1,
            "brak hasła nr " + std::to_string(lines.size() - 1) +
                " (liczba haseł w pierwszym wierszu pliku: " + std::to_string(count) + ")");
    for (int i = 0; i < count; ++i)
        file.Items.push_back(ReadItem(lines[static_cast<std::size_t>(i) + 2], fileName, i + 3));
    return file;
}

#include "WpisywanieFile.h"

#include "exercises/LabelledNumber.h"
#include "shell/ContentError.h"
#include "shell/Fields.h"
#include "shell/Numbers.h"
#include "shell/TextServices.h"

namespace {

constexpr int CountLabelLength = 11;
constexpr int WidthLabelLength = 8;
// The extra-lines digit, a separator, the answer-count digit and a separator come first.
constexpr int TextStart = 5;

// PosFrom answers 255 for an absent pattern and -1 when there is nothing to search.
bool Found(int searchResult) {
    // Only a positive result other than 255 counts as a star that was found.
    return searchResult > 0 && searchResult != 255;
}

int ReadDigit(const std::string& line, int position, int highest, const std::string& what,
              const std::string& fileName, int lineNumber) {
    // Positions are 1-based. The caller has made sure the line is at least TextStart long, so
    // positions 1 and 3 exist.
    const char c = line[static_cast<std::size_t>(position - 1)];
    // With highest 3, only "0" to "3" pass.
    if (c < '0' || c > '0' + highest)
        throw ContentError(fileName, lineNumber,
                           "znak nr " + std::to_string(position) + " wiersza to " + what +
                               ": cyfra od 0 do " + std::to_string(highest));
    return c - '0';
}

WpisywanieQuestion ReadQuestion(const std::string& line, const std::string& fileName,
                                int lineNumber) {
    if (static_cast<int>(line.size()) < TextStart)
        throw ContentError(fileName, lineNumber,
                           "wiersz pytania ma zaczynać się od cyfry dodatkowych wierszy, "
                           "separatora, cyfry liczby odpowiedzi i separatora, a po nich ma "
                           "stać treść pytania zakończona gwiazdką „*”");
    WpisywanieQuestion question;
    question.Line = lineNumber;
    question.ExtraLines = ReadDigit(line, 1, WpisywanieQuestion::MaxExtraLines,
                                    "liczba dodatkowych wierszy pytania", fileName, lineNumber);
    const int count = ReadDigit(line, 3, WpisywanieQuestion::MaxAnswers,
                                "liczba poprawnych odpowiedzi", fileName, lineNumber);

    const int textEnd = PosFrom(TextStart, line, "*");
    if (!Found(textEnd))
        throw ContentError(fileName, lineNumber,
                           "treść pytania ma się kończyć gwiazdką „*” (w pierwszych 253 "
                           "znakach wiersza)");
    question.Text = FieldBetween(line, TextStart, textEnd);
    // Only the question text has its quotes rewritten. Answers stay as written, and Check compares
    // them with the pupil's text after the typed quotes become "<" and ">".
    question.Text = RewriteLineQuotes(question.Text);

    // Each search for an answer's star starts at the star that ended the previous field.
    int from = textEnd;
    for (int k = 0; k < count; ++k) {
        const int end = PosFrom(from, line, "*");
        if (Found(end)) {
            question.Answers.push_back(FieldBetween(line, from, end));
            from = end;
            continue;
        }
        // The end of the line closes the last answer as well as a star would.
        std::string rest = CopyText(line, from, static_cast<int>(line.size()));
        // A non-empty rest counts as the last answer. With count 2 at k = 1, a rest of "b" gives 2
        // answers, while an empty rest gives 1 and is refused. A rest is therefore pushed only
        // when it is non-empty.
        const int present = rest.empty() ? k : k + 1;
        if (present < count)
            throw ContentError(fileName, lineNumber,
                               "cyfra liczby odpowiedzi zapowiada " + std::to_string(count) +
                                   " poprawnych odpowiedzi zakończonych gwiazdką „*”, a wiersz "
                                   "ma ich tylko " +
                                   std::to_string(present));
        question.Answers.push_back(std::move(rest));
        break;
    }
    return question;
}

} // namespace

WpisywanieContents ParseWpisywanieFile(const std::vector<std::string>& lines,
                                       const std::string& fileName) {
    WpisywanieContents contents;
    const int count = ReadLabelledNumber(lines, 1, CountLabelLength, "liczba pytań", 1,
                                         WpisywanieMaxQuestions, fileName);
    contents.QuestionWidth = ReadLabelledNumber(lines, 2, WidthLabelLength, "szerokość pytań", 1,
                                                WpisywanieMaxQuestionWidth, fileName);
    if (static_cast<int>(lines.size()) < count + 2)
        throw ContentError(
            fileName, static_cast<int>(lines.size()) + 1,
            "brak pytania nr " + std::to_string(lines.size() - 1) +
                " (liczba pytań w pierwszym wierszu pliku: " + std::to_string(count) + ")");
    for (int k = 0; k < count; ++k)
        contents.Questions.push_back(
            ReadQuestion(lines[static_cast<std::size_t>(k + 2)], fileName, k + 3));
    return contents;
}

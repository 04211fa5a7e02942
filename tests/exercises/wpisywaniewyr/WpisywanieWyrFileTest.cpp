/*
 * Tests reading the item file. Two header lines give the item count and the row spacing. Each item
 * line then starts with a digit giving the number of answers, one separator character, a prompt
 * ended by a star, and answers each ended by a star. Valid lines are compared field by field.
 * Invalid files must be refused with the 1-based line where reading stopped and a fragment of the
 * message.
 */
#include "exercises/wpisywaniewyr/WpisywanieWyrFile.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

const std::string Name = "cw.wp1";

// Builds the count and spacing lines with the padding the reader accepts. The spacing defaults to
// "10".
std::vector<std::string> Header(int count, const std::string& spacing = "10") {
    return {"Hasel:     " + std::to_string(count), "Odstep     " + spacing};
}

std::vector<std::string> With(std::vector<std::string> lines,
                              const std::vector<std::string>& items) {
    lines.insert(lines.end(), items.begin(), items.end());
    return lines;
}

TEST(WpisywanieWyrFile, ReadsPromptsAndExactlyTheAnnouncedAnswers) {
    struct Case {
        const char* name;
        std::string line;
        std::string prompt;
        std::vector<std::string> answers;
        std::string unread;
    };
    // In "1 a*b*c*" the digit allows one answer, so "c*" is left in Unread. The last answer may
    // lack its star, and blanks inside an answer are kept.
    const Case cases[] = {
        {"two answers", "2 zdrowy jak*ryba*rydz*", "zdrowy jak", {"ryba", "rydz"}, ""},
        {"last answer without its star", "1 bujać w*obłokach", "bujać w", {"obłokach"}, ""},
        {"separator is any character", "1-mieć muchy w*nosie*", "mieć muchy w", {"nosie"}, ""},
        {"more answers than the digit are left unread", "1 a*b*c*", "a", {"b"}, "c*"},
        {"no answers", "0 nic*", "nic", {}, ""},
        {"spaces belong to the answer", "1 x* y *", "x", {" y "}, ""},
        {"five answers", "5 p*a*b*c*d*e*", "p", {"a", "b", "c", "d", "e"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WpisywanieWyrFile file = ParseWpisywanieWyrFile(With(Header(1), {c.line}), Name);
        ASSERT_EQ(file.Items.size(), 1U);
        EXPECT_EQ(file.RowSpacing, 10);
        EXPECT_EQ(file.Items[0].Prompt, c.prompt);
        EXPECT_EQ(file.Items[0].Answers, c.answers);
        EXPECT_EQ(file.Items[0].Unread, c.unread);
    }
}

TEST(WpisywanieWyrFile, RefusesWhatCannotBeShownNamingLineAndLimit) {
    const std::string longText(WpisywanieWyrFile::MaxTextLength + 1, 'a');
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int line;
        std::string problem;
    };
    const Case cases[] = {
        {"empty file", {}, 1, "liczba haseł"},
        {"no spacing line", {"Hasel:     1"}, 2, "odstęp"},
        {"count not a number", With({"Hasel:     x", "Odstep     1"}, {"1 a*b*"}), 1, "„x”"},
        {"no items", With(Header(0), {}), 1, "od 1 do 12"},
        {"thirteen items", With(Header(13), std::vector<std::string>(13, "1 a*b*")), 1,
         "od 1 do 12"},
        {"negative spacing", With(Header(1, "-3"), {"1 a*b*"}), 2, "od 0 do 100"},
        {"missing item", With(Header(2), {"1 a*b*"}), 4, "brak hasła nr 2"},
        {"digit above five", With(Header(1), {"6 a*b*c*d*e*f*g*"}), 3, "od 0 do 5"},
        {"no digit", With(Header(1), {"a b*c*"}), 3, "cyfrą"},
        {"empty item line", With(Header(1), {""}), 3, "cyfrą"},
        {"prompt without star", With(Header(1), {"1 abc"}), 3, "gwiazdką"},
        {"fewer answers than the digit", With(Header(1), {"3 a*b*c*"}), 3, "odpowiedź nr 3"},
        {"empty answer", With(Header(1), {"2 a**b*"}), 3, "odpowiedź nr 1 jest pusta"},
        {"prompt too long", With(Header(1), {"1 " + longText + "*b*"}), 3, "najwyżej 100"},
        {"answer too long", With(Header(1), {"1 a*" + longText + "*"}), 3, "najwyżej 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusal([&] { ParseWpisywanieWyrFile(c.lines, Name); }, Name, c.line, c.problem);
    }
}

} // namespace

#include "exercises/wpisywanie/WpisywanieFile.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string File = "PSY.wpi";

// The count written is the number of lines passed, so a test that needs a wrong count overwrites
// lines[0] afterwards.
std::vector<std::string> WithQuestions(std::vector<std::string> questions) {
    std::vector<std::string> lines{"Ile pyta\xf1: " + std::to_string(questions.size()),
                                   "Szerok: 300"};
    lines.insert(lines.end(), questions.begin(), questions.end());
    return lines;
}

// A question line reads as an extra-lines digit, an answer-count digit, the text up to the next
// star, then that many star-ended answers. The comma case shows the characters at the second and
// fourth places are not checked.
TEST(WpisywanieFile, ReadsQuestionsWithTheirDigitsAndAnswers) {
    const struct {
        const char* name;
        std::string line;
        int extraLines;
        std::string text;
        std::vector<std::string> answers;
    } cases[] = {
        {"one answer", "0*1*Jeden pies, a dwa*psy*", 0, "Jeden pies, a dwa", {"psy"}},
        {"two extra lines, two answers",
         "2*2*Pytanie*kotek*koteczek*",
         2,
         "Pytanie",
         {"kotek", "koteczek"}},
        // Quotes turn Polish in the question only; the answers keep what the author wrote.
        {"quotes",
         "1*1*Tytu\xb3 <Pana Tadeusza>:*<Pan Tadeusz>*",
         1,
         "Tytu\xb3 \x84Pana Tadeusza\x94:",
         {"<Pan Tadeusz>"}},
        {"answers beyond the count are ignored", "0*1*P*a*b*c*", 0, "P", {"a"}},
        {"the line's end closes the last answer", "0*2*P*a*b", 0, "P", {"a", "b"}},
        {"no answer", "0*0*Bez odpowiedzi*", 0, "Bez odpowiedzi", {}},
        {"other separators are skipped unread", "1,1,P*a*", 1, "P", {"a"}},
        {"an empty answer is an answer", "0*2*P**b*", 0, "P", {"", "b"}},
    };
    for (const auto& c : cases) {
        const WpisywanieContents contents = ParseWpisywanieFile(WithQuestions({c.line}), File);
        ASSERT_EQ(contents.Questions.size(), 1u) << c.name;
        const WpisywanieQuestion& question = contents.Questions.front();
        EXPECT_EQ(contents.QuestionWidth, 300) << c.name;
        EXPECT_EQ(question.Line, 3) << c.name;
        EXPECT_EQ(question.ExtraLines, c.extraLines) << c.name;
        EXPECT_EQ(question.Text, c.text) << c.name;
        EXPECT_EQ(question.Answers, c.answers) << c.name;
    }
}

TEST(WpisywanieFile, RefusesWhatItCannotRunWithNamingLineAndLimit) {
    std::vector<std::string> eleven = WithQuestions({});
    eleven[0] = "Ile pyta\xf1: 11";
    const struct {
        const char* name;
        std::vector<std::string> lines;
        int line;
        std::string problem;
    } cases[] = {
        {"empty file", {}, 1, "liczba pyta"},
        {"eleven questions", eleven, 1, "od 1 do 10, a wynosi 11"},
        {"no questions", {"Ile pyta\xf1: 0", "Szerok: 300"}, 1, "od 1 do 10, a wynosi 0"},
        {"count not a number", {"Ile pyta\xf1: dwa", "Szerok: 300"}, 1, "po 11 znakach"},
        {"width missing", {"Ile pyta\xf1: 1"}, 2, "szeroko"},
        {"width beyond the stage", {"Ile pyta\xf1: 1", "Szerok: 641"}, 2, "od 1 do 640"},
        {"a question missing",
         {"Ile pyta\xf1: 2", "Szerok: 300", "0*1*P*a*"},
         4,
         "brak pytania nr 2"},
        {"extra lines 3", WithQuestions({"3*1*P*a*"}), 3, "od 0 do 2"},
        {"six answers", WithQuestions({"0*6*P*a*b*c*d*e*f*"}), 3, "cyfra od 0 do 5"},
        {"count not a digit", WithQuestions({"0*x*P*a*"}), 3, "liczba poprawnych odpowiedzi"},
        {"line too short", WithQuestions({"0*1"}), 3, "cyfry dodatkowych"},
        {"question without a star", WithQuestions({"0*1*Pytanie"}), 3, "gwiazdk"},
        {"fewer answers than the count", WithQuestions({"0*3*P*a*b*"}), 3,
         "a wiersz ma ich tylko 2"},
        // A star at the line's 254th character reads as absent, as every reader finds it.
        {"star beyond the search", WithQuestions({"0*1*" + std::string(249, 'x') + "*a*"}), 3,
         "253"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusal([&] { ParseWpisywanieFile(c.lines, File); }, File, c.line, c.problem);
    }
}

} // namespace

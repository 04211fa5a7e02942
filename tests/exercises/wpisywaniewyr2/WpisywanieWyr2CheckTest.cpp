/*
 * Tests the gap-text file checker. Each case writes a Windows-1250 file to a temporary folder.
 * CheckFile must return its warnings in order, each with the expected 1-based line and a message
 * fragment. A sixth answer on one line is refused outright instead of being warned about.
 */
#include "exercises/wpisywaniewyr2/WpisywanieWyr2Registration.h"
#include "support/Refusals.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Expected {
    int line;
    const char* messagePart;
};

struct CheckCase {
    const char* name;
    std::string file; // Windows-1250
    std::vector<Expected> warnings;
};

const std::string Long(51, 'a');
const std::string LongAnswer(51, 'b');

const CheckCase CheckCases[] = {
    {"a plain exercise", "Szer. luki:60\r\nAla $ (mie\xe6) kota .\r\nPOPRAWNE:\r\nma*\r\n", {}},
    {"no answers heading",
     "Szer. luki:60\r\nAla $ (mie\xe6) kota .\r\n",
     {{2, "luka nr 1 nie ma żadnej poprawnej odpowiedzi"}}},
    {"an empty answer line",
     "Szer. luki:60\r\n$ a $ b\r\nPOPRAWNE:\r\nx\r\n * \r\n",
     {{5, "luka nr 2 nie ma"}}},
    {"an answer line too many",
     "Szer. luki:60\r\n$ a\r\nPOPRAWNE:\r\nx\r\ny\r\n",
     {{5, "więcej niż luk"}}},
    {"the placeholder is an answer",
     "Szer. luki:60\r\n$ ma\r\nPOPRAWNE:\r\nMa*\r\n",
     {{2, "od początku pokazuje"}}},
    {"too long to type",
     "Szer. luki:60\r\n$ " + Long + "\r\nPOPRAWNE:\r\nx*" + LongAnswer + "\r\n",
     {{2, "podpowiedź dłuższą niż 50"}, {4, "odpowiedź dłuższą niż 50"}}},
};

// Every case writes the same file name, and Truncate makes each write replace the previous case's
// content.
QString Write(const QTemporaryDir& folder, const std::string& content) {
    const QString path = folder.filePath(QStringLiteral("WW001_F.wp2"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content.data(), static_cast<qint64>(content.size()));
    return path;
}

TEST(WpisywanieWyr2Check, WarnsOfWhatReadingTheFileDoesNotShow) {
    const QTemporaryDir folder;
    for (const CheckCase& c : CheckCases) {
        SCOPED_TRACE(c.name);
        const std::vector<ExerciseFileWarning> warnings =
            WpisywanieWyr2Registration.CheckFile(Write(folder, c.file));
        ASSERT_EQ(warnings.size(), c.warnings.size());
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            EXPECT_EQ(warnings[i].Line, c.warnings[i].line);
            EXPECT_NE(warnings[i].Message.find(c.warnings[i].messagePart), std::string::npos)
                << warnings[i].Message;
        }
    }
}

TEST(WpisywanieWyr2Check, ASixthAnswerIsAnError) {
    const QTemporaryDir folder;
    const QString path = Write(folder, "Szer. luki:60\r\n$ a\r\nPOPRAWNE:\r\n1*2*3*4*5*6\r\n");
    ExpectRefusal([&] { WpisywanieWyr2Registration.CheckFile(path); }, path.toStdString(), 4,
                  "najwyżej 5");
}

} // namespace

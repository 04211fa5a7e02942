/*
 * Tests ZaznaczanieRegistration.CheckFile, which reads a .zaz file from disk and returns warnings
 * with line numbers. It throws ContentError when the parser refuses the file or the file is
 * missing. Every case is written as raw Windows-1250 bytes into the same temporary path.
 */
#include "exercises/zaznaczanie/ZaznaczanieRegistration.h"
#include "shell/ContentError.h"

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
    const char* file; // Windows-1250
    std::vector<Expected> warnings;
};

// Five stars in an item pass and six warn, which marks the boundary. A single line can give
// several warnings, and they come in the order of the markers.
const CheckCase CheckCases[] = {
    {"a plain exercise", "Ala $ ma kota.\r\n% Tytu\xb3 @ $ pod*st\xf3\xb3\r\n", {}},
    {"nothing to mark", "Ala ma kota.\r\n", {{1, "nie ma żadnego „$”"}}},
    {"a marker after $", "Ala\r\nma $ @ kota $ %\r\n", {{2, "znacznik „@”"}, {2, "znacznik „%”"}}},
    {"a word with a tab after $", "$ \tkot\r\n", {{1, "tabulatorem"}}},
    {"six stars in an item", "$ a*b*c*d*e*f*g\r\n", {{1, "6 gwiazdek"}}},
    {"five stars are fine", "$ a*b*c*d*e*f\r\n", {}},
    {"a star first", "$ kot *pies\r\n", {{1, "zaczyna się gwiazdką"}}},
    {"an indented @", "$ kot\r\n\t@ pies\r\n", {{2, "nie łamie wiersza"}}},
    {"two spaces in a row", "$ kot\r\nma  psa\r\n", {{2, "dwie spacje"}}},
};

TEST(ZaznaczanieCheck, WarnsOfWhatReadingTheFileDoesNotShow) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ZZ001_F.zaz"));
    for (const CheckCase& c : CheckCases) {
        SCOPED_TRACE(c.name);
        QFile file(path);
        // Truncate keeps a shorter case from leaving bytes of the previous, longer one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.file);
        file.close();
        const std::vector<ExerciseFileWarning> warnings = ZaznaczanieRegistration.CheckFile(path);
        ASSERT_EQ(warnings.size(), c.warnings.size());
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            EXPECT_EQ(warnings[i].Line, c.warnings[i].line);
            EXPECT_NE(warnings[i].Message.find(c.warnings[i].messagePart), std::string::npos)
                << warnings[i].Message;
        }
    }
}

TEST(ZaznaczanieCheck, AFileTheProgramRefusesIsAnError) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ZZ001_F.zaz"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Ala ma\r\nkota $\r\n");
    file.close();
    try {
        ZaznaczanieRegistration.CheckFile(path);
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.line(), 2);
    }
    EXPECT_THROW(ZaznaczanieRegistration.CheckFile(folder.filePath(QStringLiteral("brak.zaz"))),
                 ContentError);
}

} // namespace

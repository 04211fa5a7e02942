/*
 * Checks the pupil's results file through ResultFilePath, LoadResults and SaveResults against
 * small catalogues. A file read and saved again must come back byte for byte, and rows and values
 * that a smaller catalogue does not know must survive a save. A file that cannot be read throws a
 * ContentError naming its path and line. A line whose '=' would fall at position 254 is refused,
 * with the old file left in place.
 */
#include "users/ResultFile.h"
#include "navigation/Catalogue.h"
#include "shell/ContentError.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The third name holds a byte outside ASCII, which the round trip must keep unchanged.
const ExerciseCatalogue Catalogue = ExerciseCatalogue::Parse(
    {"zdanie_S =Test=x=(s)= =2=", "podmiot_S =.B Podmiot=x=(s)= =2=", "g\xb3oski_FO =G=x=(s)= =1="},
    "_Spis.txt");

TEST(ResultFile, APupilsFileReadAndSavedAgainIsTheSameFile) {
    TempTree tree;
    // The two rows hold different numbers of values after the fourth field; the save must keep
    // each as written, with its dates and "\r\n" endings.
    const std::string bytes =
        "zdanie_S=75=05.03.2024=2=8=4=\r\ng\xb3oski_FO=100=06.03.2024=1=4=\r\n";
    tree.write("Zelmora/Login/Ola/dane.txt", bytes);
    const QString installRoot = QString::fromStdString((tree.path() / "Zelmora").string()) + "/";
    // Folder names are matched without regard to case, as the registry may spell them.
    const QString path = ResultFilePath(installRoot, "ola");

    const ResultTable table = LoadResults(path, Catalogue);
    // 16 is 8 and 4 from the zdanie_S row plus 4 from the other row.
    EXPECT_EQ(table.TotalPoints(), 16);
    SaveResults(path, Catalogue, table);
    EXPECT_EQ(FileBytes(tree.path() / "Zelmora/Login/Ola/dane.txt"), bytes);
}

TEST(ResultFile, ACatalogueThatShrankKeepsThePupilsLaterRowsAndValues) {
    TempTree tree;
    // None of the rows past the first is in the shrunk catalogue, the first row has more values
    // than its one entry uses, and "050" keeps a leading zero; all must survive the save
    // untouched.
    const std::string bytes = "zdanie_S=75=05.03.2024=2=8=4=6=\r\n"
                              "g\xb3oski_FO=100=06.03.2024=1=4=\r\n"
                              "wyrazy_SL=050=07.03.2024=3=2=\r\n";
    tree.write("Login/ola/dane.txt", bytes);
    const QString path = ResultFilePath(QString::fromStdString(tree.path().string()) + "/", "ola");
    const ExerciseCatalogue shrunk =
        ExerciseCatalogue::Parse({"zdanie_S =Test=x=(s)= =2="}, "_Spis.txt");

    ResultTable table = LoadResults(path, shrunk);
    // Row 1, position 0: the 8 after the zdanie_S row's fourth field becomes 12, the only change
    // expected in the file.
    table.SetPoints(1, 0, 12);
    SaveResults(path, shrunk, table);
    EXPECT_EQ(FileBytes(tree.path() / "Login/ola/dane.txt"), "zdanie_S=75=05.03.2024=2=12=4=6=\r\n"
                                                             "g\xb3oski_FO=100=06.03.2024=1=4=\r\n"
                                                             "wyrazy_SL=050=07.03.2024=3=2=\r\n");
}

TEST(ResultFile, AFileThatCannotBeReadIsNamed) {
    TempTree tree;
    tree.write("Login/ola/dane.txt", "zdanie_S=75=05.03.2024=2=8=\r\n");
    const QString installRoot = QString::fromStdString(tree.path().string()) + "/";
    const struct {
        const char* folder;
        int line;
    } cases[] = {{"ola", 1}, {"nikt", 0}};
    for (const auto& c : cases) {
        const QString path = ResultFilePath(installRoot, c.folder);
        try {
            LoadResults(path, Catalogue);
            ADD_FAILURE() << c.folder << ": read";
        } catch (const ContentError& error) {
            // The error names the path exactly as ResultFilePath gave it.
            EXPECT_EQ(error.file(), path.toStdString()) << c.folder;
            EXPECT_EQ(error.line(), c.line) << c.folder;
        }
    }
}

// An "=" at position 254 is one the reader's search cannot see; a line that put one there
// would lock the pupil out at the next sign-in.
TEST(ResultFile, ALineTheReaderWouldRefuseIsNeverWritten) {
    // The 249-character name puts its '=' at position 250 (counting from 1); a percent of 100
    // fills 251 to 253 and puts the next '=' at 254, while a percent of 0 puts it at 252.
    const std::string name = std::string(247, 'a') + "_S";
    const ExerciseCatalogue catalogue =
        ExerciseCatalogue::Parse({name + " =Test=x=(s)= =2="}, "_Spis.txt");
    const struct {
        const char* name;
        int percent;
        bool written;
    } cases[] = {
        {"its equals signs before position 254", 0, true},
        {"an equals sign at position 254", 100, false},
    };
    for (const auto& c : cases) {
        TempTree tree;
        const std::string old = name + "=50=05-03-24=1=8=\r\n";
        tree.write("Login/1/dane.txt", old);
        const QString path =
            ResultFilePath(QString::fromStdString(tree.path().string()) + "/", "1");
        ResultTable table = ResultTable::NewPupil(catalogue);
        table.Row(1).ResultPercent = c.percent;
        if (c.written) {
            SaveResults(path, catalogue, table);
            // Reading back shows the written line is one the reader accepts.
            EXPECT_EQ(LoadResults(path, catalogue).Row(1).ResultPercent, c.percent) << c.name;
        } else {
            EXPECT_THROW(SaveResults(path, catalogue, table), ContentError) << c.name;
            EXPECT_EQ(FileBytes(tree.path() / "Login/1/dane.txt"), old) << c.name;
        }
    }
}

} // namespace

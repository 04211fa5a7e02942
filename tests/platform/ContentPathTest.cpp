/*
 * Checks ResolvePath, which turns a content fragment with backslash or slash separators into a
 * path under a root. It takes each existing folder and file name in its on-disk spelling, whatever
 * the case. From the first missing part on, it keeps the fragment's own spelling. The TextFiles
 * test checks atomic writing, line reading, and the ContentError raised for a missing file or
 * folder.
 */
#include "platform/ContentPath.h"
#include "platform/TextFiles.h"
#include "shell/ContentError.h"
#include "support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString q(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

TEST(ContentPath, FragmentsResolveWhateverTheirCaseAndSeparators) {
    TempTree tree;
    tree.write("Facjaty/Spis.txt", "x");
    tree.write("Back/About.bmp", "x");
    const QString root = q(tree.path());
    // A root ending in a separator must not leave a doubled slash in the result.
    const QString installRoot = root + "/";
    // Every case expects the disk's spelling for parts that exist, joined with single forward
    // slashes.
    const struct {
        const char* name;
        QString root;
        QString fragment;
        QString expected;
    } cases[] = {
        {"exact case", root, "\\Facjaty\\Spis.txt", root + "/Facjaty/Spis.txt"},
        {"folder in other case", root, "\\facjaty\\spis.txt", root + "/Facjaty/Spis.txt"},
        {"all upper case", root, "\\BACK\\ABOUT.BMP", root + "/Back/About.bmp"},
        {"root with trailing separator doubles it", installRoot, "\\Back\\About.bmp",
         root + "/Back/About.bmp"},
        {"doubled separators inside", root, "\\Back\\\\About.bmp", root + "/Back/About.bmp"},
        {"no leading separator", installRoot, "Back\\About.bmp", root + "/Back/About.bmp"},
        {"forward slashes", root, "/back/about.bmp", root + "/Back/About.bmp"},
        {"missing file keeps its spelling", root, "\\back\\Nowy.txt", root + "/Back/Nowy.txt"},
        {"missing folder keeps the rest", root, "\\Login\\Ala\\dane.txt",
         root + "/Login/Ala/dane.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolvePath(c.root, c.fragment), c.expected) << c.name;
}

// The first lookup runs while Ala does not exist yet. The later lookups, in other cases, prove
// that files created afterwards are still matched.
TEST(ContentPath, AFileJustWrittenIsFoundInAnyCase) {
    TempTree tree;
    tree.write("Login/placeholder", "");
    const QString root = q(tree.path());
    // Remember the folder's listing before the new entry exists.
    EXPECT_EQ(ResolvePath(root, QStringLiteral("\\login\\Ala\\dane.txt")),
              root + "/Login/Ala/dane.txt");
    tree.write("Login/Ala/dane.txt", "wyniki");
    EXPECT_EQ(ResolvePath(root, QStringLiteral("\\LOGIN\\ala\\DANE.TXT")),
              root + "/Login/Ala/dane.txt");
    // Wynik.txt does not exist, so ResolvePath returns the fragment's spelling and the write
    // creates the file under that name. A later lookup in capitals then finds it.
    WriteFileAtomically(ResolvePath(root, QStringLiteral("\\login\\ala\\Wynik.txt")), "x");
    EXPECT_TRUE(ContentFileExists(root, QStringLiteral("\\Login\\Ala\\WYNIK.TXT")));
}

// The string_view overload reads the fragment as Windows-1250 bytes and matches it against names
// stored on disk in UTF-8.
TEST(ContentPath, Cp1250FragmentsNameUtf8Files) {
    TempTree tree;
    tree.write("Ćwiczenia/żaba.txt", "x");
    const QString root = q(tree.path());
    // "\ćwiczenia\ŻABA.txt" in Windows-1250: Polish letters match their own case only.
    EXPECT_TRUE(QFile::exists(ResolvePath(root, std::string_view("\\\xc6wiczenia\\\xbf"
                                                                 "aba.txt"))));
}

TEST(TextFiles, AtomicWriteReplacesAndAMissingFileIsNamed) {
    TempTree tree;
    const QString file = q(tree.write("Dravik.ini", "stary"));
    WriteFileAtomically(file, "nowy\r\n");
    EXPECT_EQ(ReadFileBytes(file), "nowy\r\n");
    // Reading lines drops the CR LF ending and adds no empty last line.
    EXPECT_EQ(ReadTextLines(file), std::vector<std::string>{"nowy"});
    try {
        ReadFileBytes(file + ".brak");
        FAIL() << "a missing file was read";
    } catch (const ContentError& error) {
        // The error names the path that was asked for.
        EXPECT_EQ(error.file(), (file + ".brak").toStdString());
    }
    // Writing does not create a missing folder; it throws instead.
    EXPECT_THROW(WriteFileAtomically(q(tree.path() / "brak" / "x.txt"), "x"), ContentError);
}

} // namespace

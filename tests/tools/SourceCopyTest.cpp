/*
 * Tests CopyDemoSources, which copies a demo source tree into an installation folder and a content
 * folder beside it. The fixture writes a small source tree, parameterised rows pre-install files
 * as pupils would leave them, and the checks read the installed bytes back. Settings come from the
 * source template with the content folder filled in and existing option values kept, installed
 * pupil data stays, other text is rewritten as Windows-1250 with CRLF line ends, and other files
 * are copied byte for byte. A refused source raises ContentError naming file and line, with the
 * checked installed files left as they were.
 */
#include "mkdemo/SourceCopy.h"
#include "shell/ContentError.h"
#include "support/TempTree.h"

#include <QString>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The CD value is the placeholder the copy replaces with the content folder; the template's LF
// line ends are installed as CRLF.
const char* const SettingsTemplate = "[Main]\nCD=@CONTENT_ROOT@\nO_Info=1\nO_Info_Wave=0\n"
                                     "O_Ravozore_Wave=1\nO_Animki=1\nO_Intro=0\nO_Animki2=1\n";

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A small demo source tree, an installation folder and a content folder, side by side.
class DemoSourceCopy : public testing::Test {
protected:
    DemoSourceCopy() {
        m_tree.write("demo/install/Dravik.ini", SettingsTemplate);
        m_tree.write("demo/install/Login/Logosy.txt", "Ania=ania=1=woman\n");
        m_tree.write("demo/install/Facjaty/spis.txt", "kot\npies\n");
        m_tree.write("demo/install/Ravozore/X001_WS.txt", "% Cześć! @\n");
        // The explicit length keeps the NUL byte and what follows it; the mixed line ends show
        // that a non-text file is not converted.
        m_tree.write("demo/content/Back/Pic.bmp", std::string("BM\n\r\n\x00\xFF", 8));
    }

    // Source, installation and content folders, in the order DemoTrees takes them.
    DemoTrees trees() const { return {path("demo"), path("Zelmora"), path("Zelmora-CD")}; }
    QString path(const char* relative) const {
        return QString::fromStdString((m_tree.path() / relative).string());
    }
    std::string contentRoot() const { return (m_tree.path() / "Zelmora-CD").string(); }
    std::string installed(const std::string& relative) const {
        return readBytes(m_tree.path() / "Zelmora" / relative);
    }

    TempTree m_tree;
};

struct KeptFileCase {
    const char* name;
    const char* path;     // below the installation folder
    const char* existing; // the file as the pupils left it; null when there is none
    const char* expected; // after the copy; "@CD@" stands for the content folder
};

void PrintTo(const KeptFileCase& row, std::ostream* out) {
    *out << row.name;
}

class InstalledFile : public DemoSourceCopy, public testing::WithParamInterface<KeptFileCase> {};

TEST_P(InstalledFile, KeepsThePupilsData) {
    const KeptFileCase& row = GetParam();
    if (row.existing)
        m_tree.write(std::string("Zelmora/") + row.path, row.existing);

    CopyDemoSources(trees());

    std::string expected = row.expected;
    // Only the first "@CD@" is replaced; each expected text holds at most one.
    if (const std::size_t at = expected.find("@CD@"); at != std::string::npos)
        expected.replace(at, 4, contentRoot());
    EXPECT_EQ(installed(row.path), expected);
}

// An installed settings file keeps its option values but always gets the current content folder,
// and one missing options takes them from the template. An installed registry or face list stays
// as it is, while any other installed text is overwritten by the converted source.
INSTANTIATE_TEST_SUITE_P(
    Rules, InstalledFile,
    testing::Values(
        KeptFileCase{"NewSettingsFromTemplate", "Dravik.ini", nullptr,
                     "[Main]\r\nCD=@CD@\r\nO_Info=1\r\nO_Info_Wave=0\r\nO_Ravozore_Wave=1\r\n"
                     "O_Animki=1\r\nO_Intro=0\r\nO_Animki2=1\r\n"},
        KeptFileCase{"PupilsChoicesKeptAndContentFolderUpdated", "Dravik.ini",
                     "[Main]\r\nCD=D:\\\r\nO_Info=0\r\nO_Info_Wave=1\r\nO_Ravozore_Wave=0\r\n"
                     "O_Animki=0\r\nO_Intro=1\r\nO_Animki2=0\r\n",
                     "[Main]\r\nCD=@CD@\r\nO_Info=0\r\nO_Info_Wave=1\r\nO_Ravozore_Wave=0\r\n"
                     "O_Animki=0\r\nO_Intro=1\r\nO_Animki2=0\r\n"},
        KeptFileCase{"ShortSettingsFileCompletedFromTemplate", "Dravik.ini",
                     "[Main]\r\nCD=/old\r\nO_Info=0\r\nO_Info_Wave=1\r\n",
                     "[Main]\r\nCD=@CD@\r\nO_Info=0\r\nO_Info_Wave=1\r\nO_Ravozore_Wave=1\r\n"
                     "O_Animki=1\r\nO_Intro=0\r\nO_Animki2=1\r\n"},
        KeptFileCase{"RegistryInstalledWhenMissing", "Login/Logosy.txt", nullptr,
                     "Ania=ania=1=woman\r\n"},
        KeptFileCase{"RegistryKept", "Login/Logosy.txt", "Ola=ola=3=woman\r\nJan=jan=2=man\r\n",
                     "Ola=ola=3=woman\r\nJan=jan=2=man\r\n"},
        KeptFileCase{"FaceListKept", "Facjaty/spis.txt", "kot\r\npies\r\nmoja\r\n",
                     "kot\r\npies\r\nmoja\r\n"},
        KeptFileCase{"OtherTextsRewritten", "Ravozore/X001_WS.txt", "stara rada\r\n",
                     "% Cze\x9C\xE6! @\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoSourceCopy, OtherFilesCopiedByteForByte) {
    CopyDemoSources(trees());
    EXPECT_EQ(readBytes(m_tree.path() / "Zelmora-CD/Back/Pic.bmp"),
              std::string("BM\n\r\n\x00\xFF", 8));
}

TEST_F(DemoSourceCopy, ExistingFolderOfOtherCaseIsUsed) {
    // The program finds "Login" and "login" alike; two such folders would split the pupils.
    m_tree.write("Zelmora/login/Logosy.txt", "Ola=ola=3=woman\r\n");
    CopyDemoSources(trees());
    EXPECT_EQ(installed("login/Logosy.txt"), "Ola=ola=3=woman\r\n");
    // The copy writes into the existing lower-case folder instead of creating a second one.
    EXPECT_FALSE(std::filesystem::exists(m_tree.path() / "Zelmora/Login"));
}

TEST_F(DemoSourceCopy, FaultyTextNamedAndNothingWritten) {
    m_tree.write("Zelmora/Dravik.ini", "[Main]\r\nCD=/old\r\n");
    // The second line holds Cyrillic letters, which the conversion to Windows-1250 refuses.
    m_tree.write("demo/content/Info/Spacje.txt", "Kliknij.\nНажми.\n");
    try {
        CopyDemoSources(trees());
        FAIL() << "the faulty text was accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), (m_tree.path() / "demo/content/Info/Spacje.txt").string());
        EXPECT_EQ(error.line(), 2);
    }
    // The fault is found before any writing: the installed settings keep their old content and no
    // Ravozore folder appears.
    EXPECT_EQ(installed("Dravik.ini"), "[Main]\r\nCD=/old\r\n");
    EXPECT_FALSE(std::filesystem::exists(m_tree.path() / "Zelmora/Ravozore"));
}

TEST_F(DemoSourceCopy, SettingsTemplateWithoutPlaceholderRefused) {
    m_tree.write("demo/install/Dravik.ini",
                 "[Main]\nCD=/tmp\nO_Info=1\nO_Info_Wave=0\n"
                 "O_Ravozore_Wave=1\nO_Animki=1\nO_Intro=0\nO_Animki2=1\n");
    try {
        CopyDemoSources(trees());
        FAIL() << "the template was accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), (m_tree.path() / "demo/install/Dravik.ini").string());
        EXPECT_EQ(error.line(), 2);
    }
}

// The page viewer reads the installed bytes by the charset a page declares, so a declaration
// must match the Windows-1250 the copy writes.
struct PageCase {
    const char* name;
    const char* source;  // UTF-8, as written in demo/content
    const char* written; // the installed bytes; null when the page is refused
    // 0 in rows whose page is accepted.
    int refusedLine;
};

void PrintTo(const PageCase& row, std::ostream* out) {
    *out << row.name;
}

class InstalledPage : public DemoSourceCopy, public testing::WithParamInterface<PageCase> {};

TEST_P(InstalledPage, CharsetDeclarationMatchesTheBytes) {
    const PageCase& row = GetParam();
    m_tree.write("demo/content/html/Strona.htm", row.source);
    if (row.written) {
        CopyDemoSources(trees());
        // Pages under demo/content go to the content folder, not the installation.
        EXPECT_EQ(readBytes(m_tree.path() / "Zelmora-CD/html/Strona.htm"), row.written);
        return;
    }
    try {
        CopyDemoSources(trees());
        FAIL() << "the page was accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), (m_tree.path() / "demo/content/html/Strona.htm").string());
        EXPECT_EQ(error.line(), row.refusedLine);
    }
    // A refused page leaves both the content folder's html and the installation's Ravozore
    // uncreated.
    EXPECT_FALSE(std::filesystem::exists(m_tree.path() / "Zelmora-CD/html"));
    EXPECT_FALSE(std::filesystem::exists(m_tree.path() / "Zelmora/Ravozore"));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, InstalledPage,
    testing::Values(
        PageCase{"WithoutDeclaration", "<p>Żaba</p>\n",
                 "<p>\xAF"
                 "aba</p>\r\n",
                 0},
        PageCase{"WindowsInHttpEquiv",
                 "<head>\n<META HTTP-EQUIV=\"Content-Type\" "
                 "CONTENT=\"text/html; charset=Windows-1250\">\n</head>ż\n",
                 "<head>\r\n<META HTTP-EQUIV=\"Content-Type\" "
                 "CONTENT=\"text/html; charset=Windows-1250\">\r\n</head>\xBF\r\n",
                 0},
        PageCase{"WindowsInShortForm", "<meta charset=cp1250>\n", "<meta charset=cp1250>\r\n", 0},
        PageCase{"Utf8InShortForm", "<html>\n<head>\n<meta charset=\"utf-8\">\n", nullptr, 3},
        PageCase{"Utf8InHttpEquiv",
                 "<head>\n<meta http-equiv=\"Content-Type\"\n content=\"text/html; "
                 "charset=UTF-8\">\n",
                 nullptr, 3},
        PageCase{"CharsetOutsideMetaIgnored", "<p>charset=utf-8</p>\n", "<p>charset=utf-8</p>\r\n",
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the top-level Login folder in any case and the face list in Facjaty count as pupil data; a
// like-named file, another Facjaty file or a Login folder lower down does not.
TEST(PupilData, LoginFolderAndFaceListOnly) {
    for (const char* kept : {"Login/Logosy.txt", "LOGIN/ania/dane.txt", "facjaty/SPIS.txt"})
        EXPECT_TRUE(IsPupilData(QString::fromLatin1(kept))) << kept;
    for (const char* replaced : {"Dravik.ini", "Facjaty/kot.bmp", "Loginy.txt", "Info/Login/x.txt"})
        EXPECT_FALSE(IsPupilData(QString::fromLatin1(replaced))) << replaced;
}

} // namespace

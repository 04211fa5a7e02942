/*
 * Tests the settings reader and writer. The file has eight fixed lines: a section header, a CD
 * line and six option lines. ContentRootFromLine takes the content root from the CD line.
 * ParseSettings reads each option by line position, not by key, and FormatSettings writes the same
 * eight lines back.
 */
#include "shell/Settings.h"
#include "shell/ContentError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts the header and the CD line before the given option lines. The default CD line yields "/cd",
// the root every expected Settings uses.
std::vector<std::string> fileWith(std::vector<std::string> flagLines,
                                  std::string cdLine = "CD=/cd") {
    std::vector<std::string> lines{"[Main]", std::move(cdLine)};
    lines.insert(lines.end(), flagLines.begin(), flagLines.end());
    return lines;
}

TEST(Settings, ContentRootFromTheCdLine) {
    const struct {
        const char* line;
        const char* root;
    } cases[] = {
        {"CD=D:\\", "D:"},
        {"CD=  /media/cdrom  ", "/media/cdrom"},
        {"CD=/media/cdrom\\", "/media/cdrom"},
        {"CD=/media/cdrom\\\\", "/media/cdrom\\"},
        {"CD=/media/cdrom\\ ", "/media/cdrom\\"},
        {"XY=/other/key", "/other/key"},
        {"CD=", ""},
        {"CD", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentRootFromLine(c.line), c.root) << c.line;
}

TEST(Settings, FlagsAreTheCharacterAfterEachKeyPosition) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        Settings expected;
    } cases[] = {
        {"all on",
         {"O_Info=1", "O_Info_Wave=1", "O_Ravozore_Wave=1", "O_Animki=1", "O_Intro=1",
          "O_Animki2=1"},
         {"/cd", true, true, true, true, true, true}},
        {"all off",
         {"O_Info=0", "O_Info_Wave=0", "O_Ravozore_Wave=0", "O_Animki=0", "O_Intro=0",
          "O_Animki2=0"},
         {"/cd", false, false, false, false, false, false}},
        {"a word and ten",
         {"O_Info=tak", "O_Info_Wave=10", "O_Ravozore_Wave=01", "O_Animki=1",
          "O_Intro=", "O_Animki2"},
         {"/cd", false, true, false, true, false, false}},
        {"misspelt keys of the same length",
         {"Q_XXXX=1", "Q_XXXX_XXXX=0", "Q_XXXXXXXX_XXXX=1", "Q_XXXXXX=0", "Q_XXXXX=1",
          "Q_XXXXXX2=1"},
         {"/cd", true, false, true, false, true, true}},
        {"shorter lines read false", {"", "O", "O_Rav", "O_Animki", "", ""}, {"/cd"}},
    };
    // The flag is the single character right after the key's length, and only '1' reads as true.
    // "O_Info_Wave=10" is on, "O_Ravozore_Wave=01" and "O_Info=tak" are off, and misspelt keys of
    // the right length still count.
    for (const auto& c : cases)
        EXPECT_EQ(ParseSettings(fileWith(c.lines), "Dravik.ini"), c.expected) << c.name;
}

TEST(Settings, AShortFileNamesTheFirstMissingLine) {
    const std::vector<std::string> lines{"[Main]", "CD=/cd", "O_Info=1", "O_Info_Wave=1"};
    try {
        ParseSettings(lines, "/inst/Dravik.ini");
        FAIL() << "a file of four lines was accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "/inst/Dravik.ini");
        EXPECT_EQ(error.line(), 5);
        EXPECT_NE(error.problem().find("O_Ravozore_Wave="), std::string::npos) << error.problem();
    }
    // An empty input fails too, since even the header is missing.
    EXPECT_THROW(ParseSettings({}, "Dravik.ini"), ContentError);
}

TEST(Settings, WrittenFileHasTheEightFixedLinesAndReadsBack) {
    const Settings settings{"/media/cd", true, false, true, false, true, false};
    const std::vector<std::string> expected{"[Main]",        "CD=/media/cd",      "O_Info=1",
                                            "O_Info_Wave=0", "O_Ravozore_Wave=1", "O_Animki=0",
                                            "O_Intro=1",     "O_Animki2=0"};
    // True is written as 1 and false as 0, after the header and the CD line.
    EXPECT_EQ(FormatSettings(settings), expected);
    EXPECT_EQ(ParseSettings(FormatSettings(settings), "Dravik.ini"), settings);
}

} // namespace

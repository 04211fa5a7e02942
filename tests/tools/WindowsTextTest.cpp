/*
 * Tests ToWindowsText, which converts UTF-8 text to Windows-1250 with CRLF line ends, and
 * IsTextFile, which decides by extension which files get that conversion. Conversion rows cover
 * line-end normalisation, a final line end added, an empty file kept empty, a leading byte-order
 * mark dropped and letters and punctuation mapped. Fault rows check that a character outside
 * Windows-1250 or malformed UTF-8 raises ContentError with the file, the 1-based line and a
 * problem text holding the given fragment.
 */
#include "mkdemo/WindowsText.h"
#include "shell/ContentError.h"

#include <gtest/gtest.h>

namespace {

struct ConversionCase {
    const char* name;
    const char* utf8;
    std::string windows;
};

void PrintTo(const ConversionCase& row, std::ostream* out) {
    *out << row.name;
}

class WindowsTextConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(WindowsTextConversion, GivesWindows1250WithCrLf) {
    // Each expected string is the whole output, so a line end added or kept wrongly fails the row.
    EXPECT_EQ(ToWindowsText(GetParam().utf8, "source.txt"), GetParam().windows);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WindowsTextConversion,
    testing::Values(ConversionCase{"LfBecomesCrLf", "Ala\nma kota\n", "Ala\r\nma kota\r\n"},
                    ConversionCase{"CrLfAndLoneCrBecomeCrLf", "a\r\nb\rc\n", "a\r\nb\r\nc\r\n"},
                    ConversionCase{"LastLineGetsItsEnd", "koniec", "koniec\r\n"},
                    ConversionCase{"EmptyLinesKept", "a\n\n\nb\n", "a\r\n\r\n\r\nb\r\n"},
                    ConversionCase{"ByteOrderMarkDropped", "\xEF\xBB\xBFtekst\n", "tekst\r\n"},
                    ConversionCase{"EmptyFileStaysEmpty", "", ""},
                    ConversionCase{
                        "PolishLetters", "ąęłńóśźż ĄĘŁŃÓŚŹŻ ć Ć\n",
                        "\xB9\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xCA\xA3\xD1\xD3\x8C\x8F\xAF \xE6 "
                        "\xC6\r\n"},
                    ConversionCase{"QuotesAndDashes", "„tak” – nie — może\n",
                                   "\x84tak\x94 \x96 nie \x97 mo\xBF"
                                   "e\r\n"},
                    ConversionCase{"TabsKept", "\t\twcięcie\n",
                                   "\t\twci\xEA"
                                   "cie\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    const char* utf8;
    int line;
    const char* problemMentions;
};

void PrintTo(const FaultCase& row, std::ostream* out) {
    *out << row.name;
}

class WindowsTextFault : public testing::TestWithParam<FaultCase> {};

TEST_P(WindowsTextFault, NamesFileAndLine) {
    try {
        ToWindowsText(GetParam().utf8, "demo/install/Info/Spacje.txt");
        FAIL() << "the text was accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "demo/install/Info/Spacje.txt");
        EXPECT_EQ(error.line(), GetParam().line);
        EXPECT_NE(error.problem().find(GetParam().problemMentions), std::string::npos)
            << error.problem();
    }
}

// Columns count characters from 1, not bytes: in "żaba i жаба" the first Cyrillic letter is the
// 8th character although "ż" takes two bytes, and a four-byte emoji counts as one. A lead byte cut
// off by the line end is malformed UTF-8 on its own line.
INSTANTIATE_TEST_SUITE_P(
    Texts, WindowsTextFault,
    testing::Values(FaultCase{"CyrillicLetter", "dobrze\nżaba i жаба\n", 2, "column 8: U+0436"},
                    FaultCase{"EuroLikeButNot", "a\nb\ncena 5 ₽\n", 3, "U+20BD"},
                    FaultCase{"EmojiCountsAsOneColumn", "😀 x 😀\n", 1, "column 1: U+1F600"},
                    FaultCase{"NotUtf8", "ok\nza\xBF\xF3\xB3\xE6\n", 2, "not valid UTF-8"},
                    FaultCase{"CutCharacterAtLineEnd", "pi\xC5\n", 1, "not valid UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

// The extension is matched in any letter case and only as the final suffix: a bare "txt" and
// "notes.txt.bak" are not text.
TEST(TextFiles, TextsAreKnownByExtensionInAnyCase) {
    for (const char* text : {"a.txt", "Dravik.INI", "Autorzy.htm", "x.html", "CW1.fcs", "CW1.spc",
                             "CW1.WYB", "c.tf", "c.wp1", "c.zaz"})
        EXPECT_TRUE(IsTextFile(QString::fromLatin1(text))) << text;
    for (const char* other :
         {"About.bmp", "OK.wav", "clip.avi", "photo.jpg", "txt", "notes.txt.bak"})
        EXPECT_FALSE(IsTextFile(QString::fromLatin1(other))) << other;
}

} // namespace

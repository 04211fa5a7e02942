/*
 * Checks the demo installation's files as the program will read them: the shared icon strips, the
 * settings file, the encoding and line ends of the texts, the screen backgrounds, the invented
 * players' faces, the light areas under written text, and the effect sounds. Both roots are
 * resolved once at namespace scope and shared by every test. The parameterised suites take their
 * rows from fixed tables or from SharedIconFiles. Each row type has a PrintTo overload so that
 * gtest names the file in its messages instead of dumping raw bytes.
 */
#include "DemoTree.h"

#include "platform/ContentPath.h"
#include "platform/Pictures.h"
#include "shell/Settings.h"
#include "shell/StartUp.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstdlib>

// The demo installation as the build leaves it, looked at the way the program will use it.
namespace {

// This is computed once, before any test runs, and every test below reads it.
const QString InstallRoot = DemoInstallRoot();
const QString ContentRoot = DemoContentRoot();

// The parameter is an index into SharedIconFiles, so one test runs for each picture in that list.
class IconListPicture : public testing::TestWithParam<std::size_t> {};

TEST_P(IconListPicture, IsAThreeFrameStripWithCleanTransparency) {
    const QString fragment = QString::fromLatin1(SharedIconFiles.at(GetParam()));
    const QString path = ResolvePath(ContentRoot, fragment);
    ASSERT_TRUE(QFileInfo(path).isFile()) << fragment.toStdString();
    const QByteArray bytes = FileBytes(path);
    // The 16-bit little-endian field at offset 28 of the BMP header is the bit depth. At least 30
    // bytes are needed to read it.
    ASSERT_GE(bytes.size(), 30);
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24) << "bits per pixel";

    // Converting to RGB32 makes pixel values comparable exactly with the key colour.
    const QImage picture = LoadPicture(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(99, 33));
    // The bottom-left pixel of the first frame is taken as the see-through colour for the whole
    // strip.
    const QRgb key = picture.pixel(0, 32);

    // Pixels near the see-through colour but not equal to it would show as a coloured fringe
    // round the button.
    constexpr int FringeDistance = 120;
    int opaque[3] = {0, 0, 0};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel == key)
                continue;
            // An ASSERT here stops at the first fringe pixel, so a bad picture reports one pixel
            // rather than thousands.
            ASSERT_GT(ColourDistance(pixel, key), FringeDistance)
                << "pixel " << x << "," << y << " is close to the key colour";
            // x / 33 gives the frame of a column: x 0–32 is frame 0, 33–65 is frame 1, and 66–98
            // is frame 2.
            ++opaque[x / 33];
        }
    }
    for (int frame = 0; frame < 3; ++frame) {
        // With integer division, 33 * 33 / 2 is 544, so more than 544 of a frame's 1089 pixels
        // must differ from the key.
        EXPECT_GT(opaque[frame], 33 * 33 / 2) << "frame " << frame << " is nearly empty";
        EXPECT_EQ(picture.pixel(frame * 33, 0), key) << "frame " << frame << " corner";
    }
    // The normal frame must differ from the other two, so both hovering and pressing change what
    // the button shows.
    EXPECT_NE(picture.copy(0, 0, 33, 33), picture.copy(33, 0, 33, 33)) << "highlight shows";
    EXPECT_NE(picture.copy(0, 0, 33, 33), picture.copy(66, 0, 33, 33)) << "press shows";
}

// The pictures the program fills the shared icon list with at start, by index.
INSTANTIATE_TEST_SUITE_P(SharedIconList, IconListPicture,
                         testing::Range<std::size_t>(0, SharedIconFiles.size()),
                         [](const auto& info) {
                             // The test name combines the index with the file name stripped of its
                             // last four characters. For example, index 2 with "\X\Foo.bmp" gives
                             // "i2_Foo".
                             const QString file =
                                 QString::fromLatin1(SharedIconFiles.at(info.param));
                             return "i" + std::to_string(info.param) + "_" +
                                    file.mid(file.lastIndexOf('\\') + 1).chopped(4).toStdString();
                         });

TEST(DemoSettings, EightLinesNamingTheContentTree) {
    const std::vector<std::string> lines =
        FileLines(ResolvePath(InstallRoot, QStringLiteral("\\Dravik.ini")));
    // Exactly eight lines must be present, with the section header first, before the program's own
    // parser reads them.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "[Main]");
    const Settings settings = ParseSettings(lines, "Dravik.ini");
    const QString contentRoot = QString::fromStdString(settings.contentRoot);
    EXPECT_TRUE(QDir::isAbsolutePath(contentRoot)) << settings.contentRoot;
    // Canonical paths are compared so that a relative or linked spelling of the same tree still
    // matches.
    EXPECT_EQ(QFileInfo(contentRoot).canonicalFilePath(),
              QFileInfo(ContentRoot).canonicalFilePath());
    // The two files whose absence stops the program at start.
    EXPECT_TRUE(ContentFileExists(contentRoot, QStringLiteral("\\Back\\About.bmp")));
    EXPECT_TRUE(ContentFileExists(InstallRoot, QStringLiteral("Ravozore\\X001_WS.txt")));
}

// The bytes are searched raw, with no decoding, so the test sees the file's actual encoding.
TEST(DemoTexts, FirstAdvicePageIsWindows1250WithCrLf) {
    const QByteArray page =
        FileBytes(ResolvePath(InstallRoot, QStringLiteral("\\Ravozore\\X001_WS.txt")));
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.contains("b\xEA"
                              "d\xEA"))
        << "\"będę\" in Windows-1250";
    // This rules out the same letter stored as UTF-8.
    EXPECT_FALSE(page.contains("\xC4\x99")) << "no UTF-8 \"ę\"";
    EXPECT_TRUE(page.endsWith("\r\n"));
}

// Every "\n" must follow a "\r", and every "\r" must precede a "\n". For "a\r\nb\n", byte 4 fails
// because it follows "b".
TEST(DemoTexts, EveryTextEndsItsLinesWithCrLf) {
    int texts = 0;
    for (const QString& root : {InstallRoot, ContentRoot}) {
        QDirIterator it(root,
                        {QStringLiteral("*.txt"), QStringLiteral("*.ini"), QStringLiteral("*.htm"),
                         QStringLiteral("*.fcs"), QStringLiteral("*.spc")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QByteArray bytes = FileBytes(path);
            for (qsizetype i = 0; i < bytes.size(); ++i) {
                const bool lfAfterCr = bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r';
                const bool crBeforeLf =
                    bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
                if ((bytes[i] == '\n' && !lfAfterCr) || (bytes[i] == '\r' && !crBeforeLf))
                    ADD_FAILURE() << path.toStdString() << ": lone line end at byte " << i;
            }
            ++texts;
        }
    }
    // At least two files must be scanned, so an empty or misplaced tree cannot pass with no checks
    // at all.
    EXPECT_GE(texts, 2);
}

struct BackgroundCase {
    const char* fragment;
    QSize size;
};

// gtest finds this overload by argument-dependent lookup and uses it to print a row in failure
// messages.
void PrintTo(const BackgroundCase& row, std::ostream* out) {
    *out << row.fragment << " " << row.size.width() << "x" << row.size.height();
}

class DemoBackground : public testing::TestWithParam<BackgroundCase> {};

// A file that cannot be loaded yields an empty size and so fails this comparison.
TEST_P(DemoBackground, HasTheSizeOfItsScreen) {
    const QImage picture =
        LoadPicture(ResolvePath(ContentRoot, QString::fromLatin1(GetParam().fragment)));
    EXPECT_EQ(picture.size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Screens, DemoBackground,
                         testing::Values(BackgroundCase{"\\Back\\About.bmp", {640, 480}},
                                         BackgroundCase{"\\Back\\Login.bmp", {337, 194}},
                                         BackgroundCase{"\\Back\\NewLog.bmp", {337, 194}},
                                         BackgroundCase{"\\Back\\ChangeF.bmp", {337, 194}},
                                         BackgroundCase{"\\Back\\Zapyt.bmp", {399, 111}},
                                         BackgroundCase{"\\Back\\Zapyt2.bmp", {399, 111}},
                                         BackgroundCase{"\\Back\\Podsum.bmp", {444, 156}},
                                         BackgroundCase{"\\Back\\Poprawne.bmp", {352, 115}},
                                         BackgroundCase{"\\Back\\Poprawn2.bmp", {280, 76}},
                                         BackgroundCase{"\\Back\\TopTen.bmp", {640, 480}}),
                         [](const auto& info) {
                             // Backslashes become slashes so that QFileInfo finds the base name on
                             // any platform. For example, "\Back\About.bmp" names its test
                             // "About".
                             return QFileInfo(
                                        QString::fromLatin1(info.param.fragment).replace('\\', '/'))
                                 .baseName()
                                 .toStdString();
                         });

// The invented players of the top-ten list wear these faces, 80×90 like every face.
TEST(DemoFaces, TheInventedPlayersHaveTheirFaces) {
    // Each listed face must load as exactly 80×90.
    for (const char* name : {"Zorina", "Welma", "Tobik", "Hesta", "Kardian"}) {
        const QImage face = LoadPicture(
            ResolvePath(InstallRoot, QStringLiteral("\\Facjaty\\%1.bmp").arg(QLatin1String(name))));
        EXPECT_EQ(face.size(), QSize(80, 90)) << name;
    }
}

struct TextPlaceCase {
    const char* fragment;
    QRect place;  // where the program writes on the picture
    int lightest; // the darkest grey level allowed there
};

void PrintTo(const TextPlaceCase& row, std::ostream* out) {
    *out << row.fragment;
}

class TextPlace : public testing::TestWithParam<TextPlaceCase> {};

// Every pixel of the rectangle, edges included, must have a grey level of at least the row's
// limit.
TEST_P(TextPlace, StaysLightUnderTheText) {
    const QImage picture =
        LoadPicture(ResolvePath(ContentRoot, QString::fromLatin1(GetParam().fragment)));
    ASSERT_FALSE(picture.isNull());
    const QRect place = GetParam().place;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            // The ASSERT stops at the first dark pixel and reports its position.
            ASSERT_GE(qGray(picture.pixel(x, y)), GetParam().lightest) << "pixel " << x << "," << y;
        }
    }
}

// The questions are written in black at (12,12, 375×65). The summary writes "Statystyka" at
// (185,8) and the exercise and its score from (12,36); the answer and praise panels centre
// their sentence.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, TextPlace,
    testing::Values(TextPlaceCase{"\\Back\\Zapyt.bmp", {12, 12, 375, 65}, 140},
                    TextPlaceCase{"\\Back\\Zapyt2.bmp", {12, 12, 375, 65}, 140},
                    TextPlaceCase{"\\Back\\Podsum.bmp", {176, 8, 90, 16}, 200},
                    TextPlaceCase{"\\Back\\Podsum.bmp", {12, 36, 421, 54}, 200},
                    TextPlaceCase{"\\Back\\Podsum.bmp", {201, 91, 33, 33}, 200},
                    TextPlaceCase{"\\Back\\Poprawne.bmp", {40, 12, 272, 40}, 200},
                    TextPlaceCase{"\\Back\\Poprawne.bmp", {120, 56, 112, 44}, 200},
                    TextPlaceCase{"\\Back\\Poprawn2.bmp", {44, 26, 192, 24}, 200},
                    TextPlaceCase{"\\Back\\Login.bmp", {19, 15, 100, 18}, 140},
                    TextPlaceCase{"\\Back\\NewLog.bmp", {19, 13, 120, 18}, 140},
                    TextPlaceCase{"\\Back\\NewLog.bmp", {19, 62, 130, 18}, 140},
                    TextPlaceCase{"\\Back\\NewLog.bmp", {193, 13, 40, 18}, 140},
                    TextPlaceCase{"\\Back\\ChangeF.bmp", {24, 14, 85, 18}, 140},
                    TextPlaceCase{"\\Back\\ChangeF.bmp", {172, 14, 70, 18}, 140}),
    [](const auto& info) { return "p" + std::to_string(info.index); });

// The length limit is exclusive: a sound lasting exactly longestSeconds fails.
struct SoundCase {
    const char* fragment;
    double longestSeconds;
};

void PrintTo(const SoundCase& row, std::ostream* out) {
    *out << row.fragment;
}

class EffectSound : public testing::TestWithParam<SoundCase> {};

TEST_P(EffectSound, IsShortSoftAndClickFree) {
    const QString path = ResolvePath(ContentRoot, QString::fromLatin1(GetParam().fragment));
    // The wave's header fields and samples all come from this one parse of the file's bytes.
    const WaveInfo wave = ReadWave(FileBytes(path));
    EXPECT_EQ(wave.format, 1) << "PCM";
    EXPECT_EQ(wave.bits, 16);
    ASSERT_GT(wave.rate, 0);
    ASSERT_GT(wave.channels, 0);
    ASSERT_FALSE(wave.samples.empty());
    EXPECT_LT(wave.seconds(), GetParam().longestSeconds);
    // The peak must lie strictly between 3000 and 30000.
    EXPECT_GT(wave.peak(), 3000) << "audible";
    EXPECT_LT(wave.peak(), 30000) << "not harsh";
    // Starting or stopping away from silence is heard as a crack.
    EXPECT_LT(std::abs(wave.samples.front()), 500);
    EXPECT_LT(std::abs(wave.samples.back()), 500);
}

// "\Sound\Ok.wav" is asked for at every check as well; names are matched without case. The
// cheer must be over before the praise panel closes, 1.5 s after it opens.
INSTANTIATE_TEST_SUITE_P(Effects, EffectSound,
                         testing::Values(SoundCase{"\\Sound\\OK.wav", 0.3},
                                         SoundCase{"\\Sound\\Ok.wav", 0.3},
                                         SoundCase{"\\Sound\\klik.wav", 0.3},
                                         SoundCase{"\\Sound\\Bad.wav", 1.2},
                                         SoundCase{"\\Sound\\yeah.wav", 1.45}),
                         [](const auto& info) { return "s" + std::to_string(info.index); });

} // namespace

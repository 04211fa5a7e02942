/*
 * Checks what the demo installation gives the login screens. The face list is parsed, and each
 * listed face is loaded, sized, sampled for colour and compared with the faces before it. Two
 * areas are cut from the new-pupil screen and compared with each other. Two thanks recordings are
 * read as waves and checked for format, length and loudness.
 */
#include "DemoTree.h"

#include "platform/ContentPath.h"
#include "platform/Pictures.h"
#include "users/FaceList.h"

#include <QSet>
#include <gtest/gtest.h>

// What the demo installation gives the login screens: the faces, the sex areas of the new
// pupil's screen and Ravozore's thanks.
namespace {

// Both roots are computed once, during static initialisation before any test runs, and all three
// tests share them.
const QString InstallRoot = DemoInstallRoot();
const QString ContentRoot = DemoContentRoot();

TEST(DemoFaces, ADozenDifferentColourfulPortraits) {
    const QString list = ResolvePath(InstallRoot, QStringLiteral("\\Facjaty\\spis.txt"));
    const FaceList faces =
        FaceList::Parse(FileLines(list), list.toStdString(),
                        [](const ContentError& error) { ADD_FAILURE() << error.what(); });
    ASSERT_GE(faces.Count(), 12);
    QSet<QByteArray> seen;
    for (const std::string& name : faces.Names()) {
        const QString path = ResolvePath(InstallRoot, "\\facjaty\\" + name + ".bmp");
        const QImage face = LoadPicture(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(face.size(), QSize(80, 90)) << name;
        QSet<QRgb> colours;
        // Every second pixel in each direction is sampled, which gives 40×45 = 1800 samples for an
        // 80×90 face; the 0xf0f0f0 mask keeps the top four bits of each channel, so near shades
        // collapse into one colour.
        for (int y = 0; y < face.height(); y += 2)
            for (int x = 0; x < face.width(); x += 2)
                colours.insert(face.pixel(x, y) & 0xf0f0f0);
        EXPECT_GE(colours.size(), 40) << name << " looks flat";
        // The whole RGB32 buffer is the key, so faces count as repeats only when every pixel
        // matches.
        const QByteArray pixels(reinterpret_cast<const char*>(face.constBits()),
                                face.sizeInBytes());
        EXPECT_FALSE(seen.contains(pixels)) << name << " repeats another face";
        seen.insert(pixels);
    }
}

// The girl and the boy are painted on the two areas the pupil clicks.
TEST(DemoFaces, TheNewPupilsScreenShowsTwoDifferentSexAreas) {
    const QImage screen =
        LoadPicture(ResolvePath(ContentRoot, QStringLiteral("\\Back\\NewLog.bmp")))
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(screen.isNull());
    const QImage woman = screen.copy(193, 32, 41, 41);
    const QImage man = screen.copy(192, 78, 41, 36);
    for (const QImage* area : {&woman, &man}) {
        QSet<QRgb> colours;
        for (int y = 0; y < area->height(); ++y)
            for (int x = 0; x < area->width(); ++x)
                colours.insert(area->pixel(x, y));
        EXPECT_GE(colours.size(), 20);
    }
    // The woman's area is 41 high and the man's 36, so hers is cropped to 41×36 before comparing;
    // images of different sizes would never be equal.
    EXPECT_NE(woman.copy(0, 0, 41, 36), man);
}

TEST(DemoVoices, RavozoreThanksANewBoyAndANewGirl) {
    for (const char* fragment : {"\\koment\\M\\Dziekuje_C.wav", "\\koment\\M\\Dziekuje_D.wav"}) {
        const WaveInfo wave =
            ReadWave(FileBytes(ResolvePath(ContentRoot, QString::fromLatin1(fragment))));
        EXPECT_EQ(wave.format, 1) << fragment;
        EXPECT_EQ(wave.bits, 16) << fragment;
        EXPECT_GT(wave.seconds(), 1.5) << fragment;
        EXPECT_LT(wave.seconds(), 6) << fragment;
        EXPECT_GT(wave.peak(), 3000) << fragment << " is audible";
    }
}

} // namespace

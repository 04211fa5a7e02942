#include "DemoTree.h"

#include "platform/ContentPath.h"
#include "platform/Pictures.h"

#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstdlib>

// What the demo installation gives the login screens: the faces, the sex areas of the new
// pupil's screen and Ravozore's thanks.
namespace {

const QString InstallRoot = DemoInstallRoot();
const QString ContentRoot = DemoContentRoot();

TEST(DemoFaces, ADozenDifferentColourfulPortraits) {
    std::vector<std::string> names;
    for (const std::string& line :
         FileLines(ResolvePath(InstallRoot, QStringLiteral("\\Facjaty\\spis.txt"))))
        if (!line.empty())
            names.push_back(line);
    ASSERT_GE(names.size(), 12u);
    QSet<QByteArray> seen;
    for (const std::string& name : names) {
        const QString path = ResolvePath(InstallRoot, "\\facjaty\\" + name + ".bmp");
        const QImage face = LoadPicture(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(face.size(), QSize(80, 90)) << name;
        QSet<QRgb> colours;
        for (int y = 0; y < face.height(); y += 2)
            for (int x = 0; x < face.width(); x += 2)
                colours.insert(face.pixel(x, y) & 0xf0f0f0);
        EXPECT_GE(colours.size(), 40) << name << " looks flat";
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
    EXPECT_NE(woman.copy(0, 0, 41, 36), man);
}

// A wave file's format and length, read from its chunks.
struct WaveInfo {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    double seconds = 0;
    int peak = 0;
};

WaveInfo ReadWave(const QByteArray& bytes) {
    WaveInfo info;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return info;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = std::min<qsizetype>(
            qFromLittleEndian<quint32>(bytes.constData() + at + 4), bytes.size() - at - 8);
        const char* body = bytes.constData() + at + 8;
        if (id == "fmt " && size >= 16) {
            info.format = qFromLittleEndian<quint16>(body);
            info.channels = qFromLittleEndian<quint16>(body + 2);
            info.rate = static_cast<int>(qFromLittleEndian<quint32>(body + 4));
            info.bits = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data" && info.rate > 0 && info.channels > 0) {
            info.seconds = static_cast<double>(size) / 2 / info.channels / info.rate;
            for (qsizetype i = 0; i + 1 < size; i += 2)
                info.peak = std::max(
                    info.peak, std::abs(static_cast<int>(qFromLittleEndian<qint16>(body + i))));
        }
        at += 8 + size + (size % 2);
    }
    return info;
}

TEST(DemoVoices, RavozoreThanksANewBoyAndANewGirl) {
    for (const char* fragment : {"\\koment\\M\\Dziekuje_C.wav", "\\koment\\M\\Dziekuje_D.wav"}) {
        const WaveInfo wave =
            ReadWave(FileBytes(ResolvePath(ContentRoot, QString::fromLatin1(fragment))));
        EXPECT_EQ(wave.format, 1) << fragment;
        EXPECT_EQ(wave.bits, 16) << fragment;
        EXPECT_GT(wave.seconds, 1.5) << fragment;
        EXPECT_LT(wave.seconds, 6) << fragment;
        EXPECT_GT(wave.peak, 3000) << fragment << " is audible";
    }
}

} // namespace

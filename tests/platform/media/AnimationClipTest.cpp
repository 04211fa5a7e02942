/*
 * Checks the AnimationClip widget against a six-frame clip written by WriteAviClip. setFileName
 * loads the clip and throws MediaError for bad files. play(from, to, count) emits started, one
 * frameShown per frame shown, then stopped. setActive loops over the whole clip until it is
 * switched off. Frames are numbered from 1, and each is painted at its own size in the middle of
 * the widget on black. Spies are attached before a play starts so that no signal is missed.
 */
#include "platform/AnimationClip.h"
#include "clips/ClipWriter.h"
#include "platform/MediaError.h"
#include "support/TempTree.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One distinct colour per frame, so a painted pixel tells which frame is shown.
const std::vector<QColor> kFrameColours = {Qt::red,  Qt::green,   Qt::blue,
                                           Qt::cyan, Qt::magenta, Qt::yellow};
const QSize kFrameSize(8, 6);

// Makes one solid frame per colour, all the same size.
std::vector<QImage> FlatFrames(const std::vector<QColor>& colours, QSize size) {
    std::vector<QImage> frames;
    for (const QColor& colour : colours) {
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(colour);
        frames.push_back(frame);
    }
    return frames;
}

class AnimationClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        // At 50 frames per second each frame lasts 20 ms, which keeps the plays short.
        ASSERT_TRUE(WriteAviClip(m_clipPath, FlatFrames(kFrameColours, kFrameSize), 50, &error))
            << error.toStdString();
        // The widget is larger than the 8 by 6 frame, so the black border around the centred frame
        // can be checked.
        m_clip.resize(20, 16);
        m_clip.setFileName(m_clipPath);
    }

    // Plays and collects the frames shown until the play stops.
    std::vector<int> playToTheEnd(int from, int to, int count) {
        // Both spies exist before play starts, so no early signal is lost.
        QSignalSpy shown(&m_clip, &AnimationClip::frameShown);
        QSignalSpy stopped(&m_clip, &AnimationClip::stopped);
        m_clip.play(from, to, count);
        // Waits up to ten seconds; exactly one stopped signal must arrive for the play.
        EXPECT_TRUE(stopped.wait(10000)) << "the play did not stop";
        EXPECT_EQ(stopped.count(), 1);
        std::vector<int> frames;
        // The first argument of each frameShown is the frame number.
        for (const QList<QVariant>& arguments : shown)
            frames.push_back(arguments.at(0).toInt());
        return frames;
    }

    QColor paintedCentre() {
        // Renders the widget as it is painted now.
        const QImage painted = m_clip.grab().toImage();
        return painted.pixelColor(painted.width() / 2, painted.height() / 2);
    }

    TempTree m_tree;
    // Declared after m_tree so the tree exists when the path is built, since members initialise in
    // declaration order.
    QString m_clipPath = QString::fromStdString((m_tree.path() / "clip.avi").string());
    // Declared last, so the widget is destroyed before the tree and its clip file.
    AnimationClip m_clip;
};

TEST_F(AnimationClipTest, EveryFramePaintsItsColourCentredOnBlack) {
    ASSERT_EQ(m_clip.frameCount(), 6);
    for (int frame = 1; frame <= 6; ++frame) {
        playToTheEnd(frame, frame, 1);
        ASSERT_EQ(m_clip.currentFrame(), frame);
        const QImage painted = m_clip.grab().toImage();
        // In the 20 by 16 widget, the 8 by 6 frame starts at ((20 - 8) / 2, (16 - 6) / 2) = (6, 5)
        // and ends at (13, 10). So these pixels are inside the frame, while (5, 5) and (14, 11)
        // are on the black border.
        EXPECT_EQ(painted.pixelColor(10, 8), kFrameColours[frame - 1]) << "frame " << frame;
        EXPECT_EQ(painted.pixelColor(6, 5), kFrameColours[frame - 1]) << "frame " << frame;
        EXPECT_EQ(painted.pixelColor(13, 10), kFrameColours[frame - 1]) << "frame " << frame;
        EXPECT_EQ(painted.pixelColor(5, 5), QColor(Qt::black)) << "frame " << frame;
        EXPECT_EQ(painted.pixelColor(14, 11), QColor(Qt::black)) << "frame " << frame;
    }
}

TEST_F(AnimationClipTest, ShowsTheFirstFrameBeforeAnyPlay) {
    // Showing the widget alone paints frame 1, before any play.
    m_clip.show();
    EXPECT_EQ(m_clip.currentFrame(), 1);
    EXPECT_EQ(paintedCentre(), kFrameColours[0]);
}

struct PlayCase {
    const char* name;
    int from, to, count;
    std::vector<int> shown;
};

// Lets gtest print a case by its name.
void PrintTo(const PlayCase& play, std::ostream* out) {
    *out << play.name;
}

class AnimationClipPlay : public AnimationClipTest,
                          public ::testing::WithParamInterface<PlayCase> {};

TEST_P(AnimationClipPlay, ShowsTheRangeCountTimesAndStaysOnItsLastFrame) {
    QSignalSpy started(&m_clip, &AnimationClip::started);
    EXPECT_EQ(playToTheEnd(GetParam().from, GetParam().to, GetParam().count), GetParam().shown);
    EXPECT_EQ(started.count(), 1);
    EXPECT_FALSE(m_clip.active());
    // After the play, the last shown frame stays current and painted.
    EXPECT_EQ(m_clip.currentFrame(), GetParam().shown.back());
    EXPECT_EQ(paintedCentre(), kFrameColours[GetParam().shown.back() - 1]);
}

// An end past frame 6 stops at 6, a start of 0 begins at frame 1, and an end before the start
// shows only the start frame. The count repeats the whole range.
INSTANTIATE_TEST_SUITE_P(Ranges, AnimationClipPlay,
                         ::testing::Values(PlayCase{"Once", 2, 4, 1, {2, 3, 4}},
                                           PlayCase{"Twice", 2, 4, 2, {2, 3, 4, 2, 3, 4}},
                                           PlayCase{"WholeClip", 1, 6, 1, {1, 2, 3, 4, 5, 6}},
                                           PlayCase{"OneFrameThreeTimes", 3, 3, 3, {3, 3, 3}},
                                           PlayCase{"BeyondTheLastFrame", 5, 18, 1, {5, 6}},
                                           PlayCase{"BeforeTheFirstFrame", 0, 2, 1, {1, 2}},
                                           PlayCase{"EndBeforeStart", 4, 2, 1, {4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationClipTest, ActiveLoopsOverAllFramesUntilStopped) {
    QSignalSpy shown(&m_clip, &AnimationClip::frameShown);
    QSignalSpy started(&m_clip, &AnimationClip::started);
    QSignalSpy stopped(&m_clip, &AnimationClip::stopped);
    m_clip.setActive(true);
    // Waits for at least 15 frames, enough to wrap past frame 6 twice.
    while (shown.count() < 15 && shown.wait(10000)) {
    }
    ASSERT_GE(shown.count(), 15);
    EXPECT_TRUE(m_clip.active());
    EXPECT_EQ(stopped.count(), 0);

    m_clip.setActive(false);
    EXPECT_FALSE(m_clip.active());
    EXPECT_EQ(started.count(), 1);
    // Switching off emits stopped before this line, without waiting on the event loop.
    EXPECT_EQ(stopped.count(), 1);
    std::vector<int> frames;
    for (const QList<QVariant>& arguments : shown)
        frames.push_back(arguments.at(0).toInt());
    for (size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i], static_cast<int>(i % 6) + 1) << "step " << i;

    const int lastFrame = m_clip.currentFrame();
    // No frame may arrive after the stop, and the current frame stays where it was.
    EXPECT_FALSE(shown.wait(200)) << "a frame after the stop";
    EXPECT_EQ(m_clip.currentFrame(), lastFrame);
}

TEST_F(AnimationClipTest, StopWithoutPlayReportsNothing) {
    QSignalSpy stopped(&m_clip, &AnimationClip::stopped);
    // Neither stop nor switching off emits stopped when nothing was playing.
    m_clip.stop();
    m_clip.setActive(false);
    EXPECT_EQ(stopped.count(), 0);
}

struct BadClip {
    const char* name;
    std::string bytes;
    bool exists;
};

void PrintTo(const BadClip& bad, std::ostream* out) {
    *out << bad.name;
}

class AnimationClipBadFile : public ::testing::TestWithParam<BadClip> {};

TEST_P(AnimationClipBadFile, SetFileNameThrowsNamingTheFile) {
    TempTree tree;
    const QString path = QString::fromStdString(
        GetParam().exists ? tree.write("anims/zly.avi", GetParam().bytes).string()
                          : (tree.path() / "anims/brak.avi").string());
    AnimationClip clip;
    try {
        clip.setFileName(path);
        FAIL() << "no error";
    } catch (const MediaError& error) {
        EXPECT_EQ(error.fileName(), path);
        // The message quotes the path between „ and ”.
        EXPECT_TRUE(error.message().contains(QStringLiteral("„%1”").arg(path))) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, AnimationClipBadFile,
    ::testing::Values(BadClip{"Missing", "", false}, BadClip{"Empty", "", true},
                      BadClip{"Text", "To nie jest animacja.\r\n", true},
                      BadClip{"TruncatedHeader", std::string("RIFF\x10\0\0\0AVI LIST", 16), true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

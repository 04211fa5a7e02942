/*
 * Checks that WriteAviClip refuses bad input by returning false. Its error text starts with the
 * target path and says why. A refused clip leaves no file behind.
 */
#include "clips/ClipWriter.h"
#include "support/TempTree.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QImage Flat(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

struct RefusedClip {
    const char* name;
    std::vector<QImage> frames;
    int framesPerSecond;
    const char* folder; // below the test's tree; it is not made
    const char* expected;
};

void PrintTo(const RefusedClip& refused, std::ostream* out) {
    *out << refused.name;
}

class ClipWriterRefuses : public ::testing::TestWithParam<RefusedClip> {};

TEST_P(ClipWriterRefuses, SaysWhyAndLeavesNoFile) {
    TempTree tree;
    const QString path =
        QString::fromStdString((tree.path() / GetParam().folder / "clip.avi").string());
    QString error;
    EXPECT_FALSE(WriteAviClip(path, GetParam().frames, GetParam().framesPerSecond, &error));
    EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
    EXPECT_TRUE(error.contains(GetParam().expected)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// Frames are counted from 1 and sizes read width x height, so the second, 4 by 5 frame is reported
// as "frame 2 is 4x5".
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipWriterRefuses,
    ::testing::Values(RefusedClip{"NoFrames", {}, 10, "", "at least one frame"},
                      RefusedClip{"ZeroRate", {Flat(4, 4)}, 0, "", "frame rate"},
                      RefusedClip{
                          "SizesDiffer", {Flat(4, 4), Flat(4, 5)}, 10, "", "frame 2 is 4x5"},
                      RefusedClip{"EmptyFrame", {QImage()}, 10, "", "frame 1 is empty"},
                      RefusedClip{"MissingFolder", {Flat(4, 4)}, 10, "brak", "cannot create"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

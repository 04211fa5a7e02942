/*
 * Checks the demo's main-room background and everything drawn onto it. The room is loaded once.
 * Each button strip's normal frame must mostly match the room at its place and must differ from
 * its highlight frame. Each clip's first frame must match the room exactly, and so must its last
 * frame when it does not loop, and the clip must change somewhere. Two parameter tables drive the
 * button and clip suites, and each table's PrintTo and naming lambda label every case by its file.
 */
#include "DemoTree.h"

#include "platform/ContentPath.h"
#include "platform/FfmpegMedia.h"
#include "platform/Pictures.h"

#include <QRect>
#include <gtest/gtest.h>

#include <ostream>

// The demo's main room: its buttons' things and its clips must sit on the painted room
// exactly, or the pupil sees patches where the screen puts them.
namespace {

const QString ContentRoot = DemoContentRoot();

// The function-local static loads the room on the first call only; every test and every pixel
// lookup in ShareUnlikeTheRoom reuses it.
QImage Room() {
    static const QImage room =
        LoadPicture(ResolvePath(ContentRoot, QStringLiteral("\\Back\\Main.bmp")))
            .convertToFormat(QImage::Format_RGB32);
    return room;
}

// The share of a picture's pixels that differ visibly from the room beneath them; pixels of
// `key` are see-through and not counted.
double ShareUnlikeTheRoom(const QImage& picture, QPoint at, std::optional<QRgb> key = {}) {
    int counted = 0;
    int unlike = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (key && pixel == *key)
                continue;
            ++counted;
            if (ColourDistance(pixel, Room().pixel(at + QPoint(x, y))) > 24)
                ++unlike;
        }
    }
    // A picture made only of key pixels counts as wholly unlike, so it fails rather than passing
    // with nothing checked. For a 33×33 frame with 100 key pixels, 989 are counted, and a share
    // under 0.2 allows at most 197 unlike.
    return counted == 0 ? 1.0 : static_cast<double>(unlike) / counted;
}

TEST(DemoMainRoom, IsAPictureOfTheScreensSize) {
    EXPECT_EQ(Room().size(), QSize(640, 480));
}

struct HotSpot {
    const char* picture;
    QPoint place;
};

void PrintTo(const HotSpot& spot, std::ostream* out) {
    *out << spot.picture;
}

class DemoRoomButton : public testing::TestWithParam<HotSpot> {};

// The normal frame is the thing the room shows at the button's place.
TEST_P(DemoRoomButton, ShowsTheThingPaintedBeneathIt) {
    const QImage strip =
        LoadPicture(ResolvePath(ContentRoot, QStringLiteral("\\Ikonki\\Main\\%1.bmp")
                                                 .arg(QLatin1String(GetParam().picture))))
            .convertToFormat(QImage::Format_RGB32);
    // The strip holds three 33×33 frames side by side; the first is the normal frame and the
    // second is the highlight compared with it.
    ASSERT_EQ(strip.size(), QSize(99, 33));
    // The see-through key is the colour of the strip's bottom-left pixel.
    const QRgb key = strip.pixel(0, 32);
    EXPECT_LT(ShareUnlikeTheRoom(strip.copy(0, 0, 33, 33), GetParam().place, key), 0.2);
    EXPECT_NE(strip.copy(0, 0, 33, 33), strip.copy(33, 0, 33, 33)) << "highlight shows";
}

INSTANTIATE_TEST_SUITE_P(MainRoom, DemoRoomButton,
                         testing::Values(HotSpot{"Multim", {480, 0}},
                                         HotSpot{"Ustawie", {509, 176}}, HotSpot{"Cos", {478, 219}},
                                         HotSpot{"Cwicz", {581, 222}},
                                         HotSpot{"Podrecz", {512, 352}},
                                         HotSpot{"Window", {310, 47}}, HotSpot{"Wyprac", {75, 342}},
                                         HotSpot{"OProgr", {157, 111}}, HotSpot{"TopTen", {0, 0}},
                                         HotSpot{"Test", {0, 150}}),
                         [](const auto& info) { return std::string(info.param.picture); });

struct Clip {
    const char* file;
    QRect place;
    int framesPlayed; // the highest frame the main screen asks for
    bool loops;       // played round and round, so only its first frame meets the room
};

void PrintTo(const Clip& clip, std::ostream* out) {
    *out << clip.file;
}

class DemoRoomClip : public testing::TestWithParam<Clip> {};

TEST_P(DemoRoomClip, StartsAndEndsOnTheRoomBeneathIt) {
    const Clip& clip = GetParam();
    const std::vector<QImage> frames = DecodeClipFrames(ResolvePath(
        DemoInstallRoot(), QStringLiteral("\\anims\\%1").arg(QLatin1String(clip.file))));
    // framesPlayed is a lower bound: a clip may hold more frames than the screen asks for, but
    // never fewer.
    ASSERT_GE(static_cast<int>(frames.size()), clip.framesPlayed);
    EXPECT_EQ(frames.front().size(), clip.place.size());
    const QPoint at = clip.place.topLeft();
    // No key is passed, so every pixel of the frame counts and a single visibly different pixel
    // fails.
    EXPECT_EQ(ShareUnlikeTheRoom(frames.front().convertToFormat(QImage::Format_RGB32), at), 0)
        << "first frame";
    if (!clip.loops) {
        EXPECT_EQ(ShareUnlikeTheRoom(frames.back().convertToFormat(QImage::Format_RGB32), at), 0)
            << "last frame";
    }
    // A frame that differs from the first anywhere proves the clip animates; a clip of identical
    // frames fails.
    bool moves = false;
    for (const QImage& frame : frames)
        moves = moves || frame != frames.front();
    EXPECT_TRUE(moves);
}

INSTANTIATE_TEST_SUITE_P(MainRoom, DemoRoomClip,
                         testing::Values(Clip{"ogien.avi", {26, 246, 54, 95}, 1, true},
                                         Clip{"_L.avi", {104, 110, 21, 14}, 1, true},
                                         Clip{"_R.avi", {453, 128, 21, 14}, 1, true},
                                         Clip{"telefon.avi", {126, 286, 86, 39}, 4, false},
                                         Clip{"mysz.avi", {0, 407, 379, 40}, 18, false},
                                         Clip{"dziewcz.avi", {290, 220, 21, 14}, 8, false},
                                         Clip{"zaoknem.avi", {284, 132, 24, 20}, 11, false},
                                         Clip{"krolik.avi", {419, 230, 48, 48}, 7, false},
                                         Clip{"norka.avi", {393, 275, 20, 17}, 16, false},
                                         Clip{"logo_N.avi", {491, 298, 65, 43}, 1, false}),
                         [](const auto& info) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // "ogien.avi" becomes "ogien_avi"; the unsigned char cast keeps
                             // std::isalnum defined for bytes above 127.
                             std::string name;
                             for (const char c : std::string(info.param.file))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace

/*
 * Tests TMyImageList, which loads bitmap strips from files, splits each into equally wide frames
 * and draws one frame, clipped, through a painter. Pictures are written into a fresh TempTree by
 * SaveBitmap or SaveAlphaBitmap; Drawn paints one frame into a target filled with Background, so a
 * pixel still at Background shows where nothing was drawn. Gradient gives each strip pixel its own
 * colour, letting every drawn pixel be traced back to its source position.
 */
#include "ControlTestSupport.h"

#include "controls/MyImageList.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QColor Background(12, 34, 56);

// A picture whose every pixel has its own colour, so a drawn pixel tells where it came from.
QColor Gradient(int x, int y) {
    // Distinct for x below 128 and y below 37, which covers every strip here; for example 3,32
    // gives 6,224,100.
    return QColor(x * 2, y * 7, 100);
}

QImage GradientStrip(int width, int height) {
    QImage strip(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            strip.setPixelColor(x, y, Gradient(x, y));
    }
    return strip;
}

// The default 33 × 33 target holds exactly one frame of a 99-wide, three-frame strip.
QImage Drawn(const TMyImageList& list, QRect clip, int index, int frame, QSize size = {33, 33}) {
    QImage target(size, QImage::Format_RGB32);
    target.fill(Background);
    QPainter painter(&target);
    list.DrawFrame(painter, clip, index, frame);
    return target;
}

TEST(MyImageList, SplitsAStripIntoFramesAndKeepsItsDefaultPosition) {
    TempTree tree;
    TMyImageList list;
    // AddPicture returns the new picture's index; 99 wide in 3 frames gives 33-wide frames, and
    // its last two arguments become the default top and left.
    EXPECT_EQ(list.AddPicture(SaveBitmap(tree, "a.bmp", GradientStrip(99, 33)), 3, 7, 9), 0);
    // 60 wide in 2 frames gives 30-wide frames of the strip's full 20-pixel height.
    EXPECT_EQ(list.AddPicture(SaveBitmap(tree, "b.bmp", GradientStrip(60, 20)), 2, 0, 0), 1);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.FrameWidth(0), 33);
    EXPECT_EQ(list.FrameHeight(0), 33);
    EXPECT_EQ(list.DefaultTop(0), 7);
    EXPECT_EQ(list.DefaultLeft(0), 9);
    EXPECT_EQ(list.FrameWidth(1), 30);
    EXPECT_EQ(list.FrameHeight(1), 20);

    // SetDefaultPosition takes left before top, the reverse of AddPicture's order.
    list.SetDefaultPosition(0, 40, 50);
    EXPECT_EQ(list.DefaultLeft(0), 40);
    EXPECT_EQ(list.DefaultTop(0), 50);
}

TEST(MyImageList, DrawsTheClippedPartOfTheChosenFrame) {
    TempTree tree;
    TMyImageList list;
    list.AddPicture(SaveBitmap(tree, "strip.bmp", GradientStrip(99, 33)), 3, 0, 0);

    struct Case {
        const char* name;
        int frame;
        QRect clip;
    };
    const Case cases[] = {
        {"frame 0 whole, its lower-left pixel transparent", 0, QRect(0, 0, 33, 33)},
        {"frame 1 whole: the middle third", 1, QRect(0, 0, 33, 33)},
        {"frame 2, part of it", 2, QRect(10, 5, 4, 3)},
        {"clip wider than the frame stops at its edge", 1, QRect(20, 0, 40, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 70-wide target leaves room past the frame, showing that a clip wider than the frame
        // draws nothing beyond x 32.
        const QImage drawn = Drawn(list, c.clip, 0, c.frame, {70, 33});
        const QRect frameArea(0, 0, 33, 33);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QPoint point(x, y);
                // The frame is drawn at the target's origin, so target x maps to strip x frame *
                // 33 + x; frame 2 at 10,5 comes from strip point 76,5.
                const QPoint source(c.frame * 33 + x, y);
                // The strip's lower-left pixel has the transparent colour, which no other has.
                const bool shows =
                    c.clip.contains(point) && frameArea.contains(point) && source != QPoint(0, 32);
                const QColor expected = shows ? Gradient(source.x(), y) : Background;
                ASSERT_EQ(drawn.pixelColor(point), expected) << "at " << x << "," << y;
            }
        }
    }
}

TEST(MyImageList, LeavesTheTransparentColourUndrawn) {
    TempTree tree;
    const QColor key(255, 0, 255);
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor paint(0, 128, 0);

    // One 4 × 4 frame with a key bottom row; the lower-left pixel makes key the transparent
    // colour, so the whole bottom row stays undrawn.
    QImage keyed = FrameStrip(4, 4, {paint}, key);
    keyed.setPixelColor(1, 1, white);

    QImage mono(4, 4, QImage::Format_Mono);
    mono.setColorTable({white.rgb(), black.rgb()});
    // Colour table index 0 is white, so the picture starts all white.
    mono.fill(0);
    mono.setPixel(0, 3, 1); // lower-left black: a monochrome picture still drops white
    mono.setPixel(2, 2, 1);

    QImage alpha(4, 4, QImage::Format_ARGB32);
    // Fully transparent except the two pixels set below.
    alpha.fill(qRgba(0, 0, 0, 0));
    alpha.setPixel(0, 3, paint.rgb()); // opaque lower-left: the alpha channel decides, not it
    alpha.setPixel(2, 1, white.rgb());

    struct Expectation {
        QPoint point;
        QColor colour; // Background where nothing is drawn
    };
    struct Case {
        const char* name;
        QString file;
        std::vector<Expectation> expected;
    };
    const Case cases[] = {
        {"the lower-left pixel's colour",
         SaveBitmap(tree, "keyed.bmp", keyed),
         {{{0, 3}, Background}, {{3, 3}, Background}, {{0, 0}, paint}, {{1, 1}, white}}},
        {"white in a monochrome picture",
         SaveBitmap(tree, "mono.bmp", mono),
         {{{0, 0}, Background}, {{3, 3}, Background}, {{0, 3}, black}, {{2, 2}, black}}},
        {"the picture's own alpha channel",
         SaveAlphaBitmap(tree, "alpha.bmp", alpha),
         {{{0, 0}, Background}, {{3, 3}, Background}, {{0, 3}, paint}, {{2, 1}, white}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMyImageList list;
        // One frame, so the whole 4 × 4 picture is frame 0.
        list.AddPicture(c.file, 1, 0, 0);
        const QImage drawn = Drawn(list, QRect(0, 0, 4, 4), 0, 0, {4, 4});
        for (const Expectation& e : c.expected)
            EXPECT_EQ(drawn.pixelColor(e.point), e.colour)
                << "at " << e.point.x() << "," << e.point.y();
    }
}

TEST(MyImageList, RefusesPicturesItCannotUse) {
    TempTree tree;
    // 100 does not divide by 3, and no width divides into 0 frames.
    const QString wide = SaveBitmap(tree, "wide.bmp", GradientStrip(100, 33));
    const QString garbage =
        QString::fromStdString(tree.write("garbage.bmp", "not a picture at all").string());
    const QString missing = QString::fromStdString((tree.path() / "Ikonki/OK.bmp").string());
    const QString uneven =
        QStringLiteral("Dlugosc obrazka nie dzieli sie przez podana liczbe klatek");

    struct Case {
        const char* name;
        QString file;
        int frames;
        QString message;
    };
    const Case cases[] = {
        {"missing file", missing, 3, "Nie moge otworzyc pliku : \"" + missing + "\""},
        {"not a picture", garbage, 3, "Nie moge otworzyc pliku : \"" + garbage + "\""},
        {"width not a multiple of the frames", wide, 3, uneven},
        {"no frames", wide, 0, uneven},
    };
    // A missing file and a file that is not a picture give the same open-failure message quoting
    // the path; both bad frame counts give the uneven-width message. Each error names the file as
    // it was passed, and the list stays empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMyImageList list;
        try {
            list.AddPicture(c.file, c.frames, 0, 0);
            ADD_FAILURE() << "accepted";
        } catch (const ImageListError& error) {
            EXPECT_EQ(error.message(), c.message);
            EXPECT_EQ(error.file(), c.file);
        }
        EXPECT_EQ(list.Count(), 0);
    }
}

TEST(MyImageList, AnswersForIndexesItDoesNotHold) {
    TempTree tree;
    TMyImageList list;
    // The list holds only index 0, with top 5 and left 6.
    list.AddPicture(SaveBitmap(tree, "strip.bmp", GradientStrip(60, 20)), 3, 5, 6);

    for (const int index : {1, 34, -1}) {
        SCOPED_TRACE(index);
        // An index the list does not hold answers 33 for both sizes and both default coordinates.
        EXPECT_EQ(list.FrameWidth(index), 33);
        EXPECT_EQ(list.FrameHeight(index), 33);
        EXPECT_EQ(list.DefaultLeft(index), 33);
        EXPECT_EQ(list.DefaultTop(index), 33);
        list.SetDefaultPosition(index, 1, 2);
        // Setting the position of an unknown index leaves index 0's position unchanged.
        EXPECT_EQ(list.DefaultLeft(0), 6);
        EXPECT_EQ(list.DefaultTop(0), 5);

        const QImage drawn = Drawn(list, QRect(0, 0, 33, 33), index, 0);
        QImage untouched(drawn.size(), drawn.format());
        untouched.fill(Background);
        // Drawing an unknown index paints nothing on the target.
        EXPECT_TRUE(drawn == untouched);
    }
}

} // namespace

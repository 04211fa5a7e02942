/*
 * Tests DarkenShadow, which subtracts an intensity from each colour component over two bands of an
 * image chosen by a corner position, and TShadow, a widget that applies that darkening to whatever
 * is painted beneath it. The helpers build expected point sets from inclusive spans clipped to the
 * image, thin them to a checkerboard for low quality, and compare them with the set of pixels
 * whose colour changed.
 */
#include "ControlTestSupport.h"

#include "controls/Shadow.h"

#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Points = std::set<std::pair<int, int>>;

// The points of the inclusive rectangles, clipped to a w × h image.
Points Within(int w, int h, std::initializer_list<QRect> rects) {
    Points points;
    for (const QRect& rect : rects) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                // Points outside the image are dropped, so spans may reach past its edge.
                if (x >= 0 && y >= 0 && x < w && y < h)
                    points.insert({x, y});
            }
        }
    }
    return points;
}

Points EveryOther(const Points& points) {
    Points kept;
    for (const auto& [x, y] : points) {
        // Keeps the points with even x + y, the checkerboard that low quality darkens.
        if ((x + y) % 2 == 0)
            kept.insert({x, y});
    }
    return kept;
}

Points Darkened(const QImage& image, QColor original) {
    Points points;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Any change of colour counts, whatever its amount.
            if (image.pixelColor(x, y) != original)
                points.insert({x, y});
        }
    }
    return points;
}

// Inclusive on all four sides, unlike QRect's width-and-height constructor.
QRect Span(int left, int right, int top, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

TEST(DarkenShadow, DarkensTheTwoBandsOfItsPosition) {
    const QColor grey(128, 128, 128);
    // A 20 × 12 area, bands 3 wide; the bands as x range, y range.
    const Points topLeft = Within(20, 12, {Span(4, 17, 0, 3), Span(0, 3, 0, 9)});
    const Points topRight = Within(20, 12, {Span(3, 16, 0, 3), Span(17, 20, 0, 9)});
    const Points bottomLeft = Within(20, 12, {Span(4, 17, 9, 12), Span(0, 3, 3, 12)});
    const Points bottomRight = Within(20, 12, {Span(3, 16, 9, 12), Span(17, 20, 3, 12)});
    // 6 × 6, bands 4 wide: the bottom band's x range 4 … 1 is empty, the right band is
    // x 2 … 6, y 4 … 6, clipped to the area.
    const Points small = Within(6, 6, {Span(2, 5, 4, 5)});

    struct Case {
        const char* name;
        QSize size;
        int width;
        TShadowPos position;
        TQuality quality;
        Points expected;
    };
    // Width 9 leaves no band inside a 6 × 6 area and a negative width none at all, so nothing
    // changes in those two cases.
    const Case cases[] = {
        {"top left", {20, 12}, 3, shTopLeft, quHi, topLeft},
        {"top right", {20, 12}, 3, shTopRight, quHi, topRight},
        {"bottom left", {20, 12}, 3, shBottomLeft, quHi, bottomLeft},
        {"bottom right", {20, 12}, 3, shBottomRight, quHi, bottomRight},
        {"bottom right, low quality", {20, 12}, 3, shBottomRight, quLow, EveryOther(bottomRight)},
        {"6 x 6, width 4", {6, 6}, 4, shBottomRight, quHi, small},
        {"6 x 6, width 4, low quality", {6, 6}, 4, shBottomRight, quLow, EveryOther(small)},
        {"bands wider than the area are empty", {6, 6}, 9, shTopLeft, quHi, {}},
        {"negative width", {6, 6}, -2, shBottomRight, quHi, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(c.size, QImage::Format_RGB32);
        image.fill(grey);
        DarkenShadow(image, 60, c.quality, c.position, c.width);
        EXPECT_EQ(Darkened(image, grey), c.expected);
        if (!c.expected.empty()) {
            // The set is ordered by x then y, so this is the band point with the smallest x; it
            // must read 128 - 60 = 68 in every component.
            const auto [x, y] = *c.expected.begin();
            EXPECT_EQ(image.pixelColor(x, y), QColor(68, 68, 68));
        }
    }
}

TEST(DarkenShadow, KeepsEachComponentWithinItsLimits) {
    struct Case {
        int component;
        int intensity;
        int expected;
    };
    // Each component loses the intensity and is then clamped: 200 - 60 = 140; 30 - 100 = -70 turns
    // into 1 while an exact 0 stays; 250 + 10 = 260 turns into 254 while 245 + 10 = 255 stays.
    const Case cases[] = {
        {200, 60, 140},  {30, 100, 1}, // below 0 becomes 1, not 0
        {100, 100, 0},                 // exactly 0 stays
        {250, -10, 254},               // above 255 becomes 254
        {245, -10, 255}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.component << " - " << c.intensity);
        QImage image(6, 6, QImage::Format_RGB32);
        image.fill(QColor(c.component, c.component, c.component));
        DarkenShadow(image, c.intensity, quHi, shBottomRight, 4);
        // Pixel 5,5 lies in the bottom-right band of a 6 × 6 area at width 4, so it is always
        // darkened.
        EXPECT_EQ(image.pixelColor(5, 5), QColor(c.expected, c.expected, c.expected));
    }
}

TEST(Shadow, DarkensWhatTheScreenShowsBeneathIt) {
    const QColor background(30, 150, 200);
    const QColor picture(240, 240, 240);
    const QColor darkBackground(1, 50, 100); // 30 under intensity 100 becomes 1
    const QColor darkPicture(140, 140, 140);
    TestScreen screen(background);
    // A picture beneath the shadow's right half; the shadow is made after it, so lies above.
    auto* below = new QWidget(&screen);
    below->setAutoFillBackground(true);
    QPalette colours = below->palette();
    colours.setColor(QPalette::Window, picture);
    below->setPalette(colours);
    below->setGeometry(13, 10, 10, 10);
    auto* shadow = new TShadow(&screen);
    // A freshly made shadow is 105 × 105 before it is resized.
    EXPECT_EQ(shadow->size(), QSize(105, 105));
    // Covers screen x 10 … 15 and y 10 … 15; its part from screen x 13 lies over the picture.
    shadow->setGeometry(10, 10, 6, 6);
    // Only the intensity is set; the checkerboard expected below shows the shadow darkens with low
    // quality when nothing else is chosen.
    shadow->SetShadowIntensity(100);
    ASSERT_TRUE(screen.ShowAndWait());

    struct Case {
        const char* name;
        QImage shown;
    };
    const Case cases[] = {
        {"on the screen", screen.windowHandle()->screen()->grabWindow(screen.winId()).toImage()},
        {"rendered into a picture", screen.grab().toImage()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                SCOPED_TRACE(testing::Message() << x << "," << y);
                // Width 4 on 6 × 6: the right band x 2 … 5, y 4 … 5, every other point.
                const bool darkened = x >= 2 && y >= 4 && (x + y) % 2 == 0;
                // Shadow x 3 and up lies over the picture at screen x 13; each channel there drops
                // by 100 and is clamped, giving 140 from 240, and 1, 50, 100 from the background.
                const QColor expected = x >= 3 ? (darkened ? darkPicture : picture)
                                               : (darkened ? darkBackground : background);
                EXPECT_EQ(c.shown.pixelColor(10 + x, 10 + y), expected);
            }
        }
    }
}

} // namespace

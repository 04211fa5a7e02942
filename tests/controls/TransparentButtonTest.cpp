/*
 * Tests TTransparentButton as made by CreateStandardButton: a pointing-hand button sized to one
 * frame of a three-frame strip held in a TMyImageList, whose state number picks the frame it
 * draws. The fixture loads a 33-pixel and a 20-pixel strip, each with Normal, Highlighted and
 * Pressed frames and a Key bottom row, and reads colours back through the screen so transparent
 * pixels show as Background.
 */
#include "ControlTestSupport.h"

#include "controls/MyImageList.h"
#include "controls/TransparentButton.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor Background(90, 90, 90);
const QColor Key(255, 0, 255);
const QColor Normal(200, 0, 0);
const QColor Highlighted(0, 200, 0);
const QColor Pressed(0, 0, 200);

class TransparentButtonTest : public ::testing::Test {
protected:
    TransparentButtonTest()
        : screen(Background) {
        // Index 0: three 33 × 33 frames from a 99 × 33 strip.
        icons.AddPicture(
            SaveBitmap(tree, "ok.bmp", FrameStrip(33, 33, {Normal, Highlighted, Pressed}, Key)), 3,
            0, 0);
        // Index 1: three 20 × 20 frames, used to check resizing.
        icons.AddPicture(
            SaveBitmap(tree, "small.bmp", FrameStrip(20, 20, {Normal, Highlighted, Pressed}, Key)),
            3, 0, 0);
        // The button is a child of screen, which deletes it; screen is declared after icons, so it
        // is destroyed first and the button never outlives the list it draws from.
        button = CreateStandardButton(&screen, &icons, QPoint(10, 20), 0, QStringLiteral("O.K."));
    }

    // What the screen shows at a point of the button.
    QColor Shown(QPoint point) { return ShownColour(screen, button->pos() + point); }

    TempTree tree;
    TMyImageList icons;
    TestScreen screen;
    TTransparentButton* button;
};

TEST_F(TransparentButtonTest, StandardButtonIsAThreeFrameStripsFrameSize) {
    // Placed at the given point and sized to one frame of index 0.
    EXPECT_EQ(button->geometry(), QRect(10, 20, 33, 33));
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(button->toolTip(), QStringLiteral("O.K."));
}

TEST_F(TransparentButtonTest, ShowsTheFrameOfItsState) {
    using B = TTransparentButton;
    struct Case {
        const char* name;
        B::TStyl style;
        bool hideNormal;
        int stan;
        QColor expected;
    };
    // States 0, 1 and 2 draw frames 0, 1 and 2, except that without tbs_Highlighted a pressed
    // button draws frame 1; with the normal frame hidden, state 0 draws nothing.
    const Case cases[] = {
        {"normal", B::tbs_Highlighted | B::tbs_Pressed, false, 0, Normal},
        {"highlighted", B::tbs_Highlighted | B::tbs_Pressed, false, 1, Highlighted},
        {"pressed", B::tbs_Highlighted | B::tbs_Pressed, false, 2, Pressed},
        {"pressed without highlight shows frame 1", B::tbs_Pressed, false, 2, Highlighted},
        {"hidden normal frame", B::tbs_Highlighted | B::tbs_Pressed, true, 0, Background},
        {"hidden normal, highlighted", B::tbs_Highlighted | B::tbs_Pressed, true, 1, Highlighted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->SetStyle(c.style);
        button->SetHideNormal(c.hideNormal);
        button->SetStan(c.stan);
        EXPECT_EQ(Shown({16, 16}), c.expected);
        EXPECT_EQ(Shown({16, 32}), Background) << "the strip's transparent colour";
    }
}

TEST_F(TransparentButtonTest, IndexBeyondTheListShowsNothingAt33By33) {
    button->SetBitmapNormal(1);
    ASSERT_EQ(button->size(), QSize(20, 20));
    button->SetBitmapNormal(34);
    // An index the list lacks gives the list's 33 × 33 answer, and nothing is drawn.
    EXPECT_EQ(button->size(), QSize(33, 33));
    EXPECT_EQ(Shown({5, 5}), Background);
}

TEST_F(TransparentButtonTest, ChangingBitmapNormalResizesAtOnce) {
    button->SetBitmapNormal(1);
    EXPECT_EQ(button->size(), QSize(20, 20));
    EXPECT_EQ(Shown({10, 10}), Normal);
    // Button point 25,10 is now past its 20-pixel width, so it shows the screen.
    EXPECT_EQ(Shown({25, 10}), Background);
}

TEST_F(TransparentButtonTest, DefaultPositionStyleMovesTheButton) {
    // Left 40, top 12 for index 0; adding tbs_DefPos moves the button there straight away.
    icons.SetDefaultPosition(0, 40, 12);
    button->SetStyle(button->Style() | TTransparentButton::tbs_DefPos);
    EXPECT_EQ(button->pos(), QPoint(40, 12));
}

TEST_F(TransparentButtonTest, EnterPressReleaseClicksOnceAndReturnsToNormal) {
    ASSERT_TRUE(screen.ShowAndWait());
    QSignalSpy clicks(button, &TTransparentButton::clicked);
    QSignalSpy entries(button, &TTransparentButton::mouseEntered);

    // Entering sets state 1, pressing state 2, and a release over the button clicks and returns to
    // state 0.
    QTest::mouseMove(button, QPoint(16, 16));
    EXPECT_EQ(button->Stan(), 1);
    EXPECT_EQ(entries.count(), 1);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(16, 16));
    EXPECT_EQ(button->Stan(), 2);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(16, 16));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button->Stan(), 0);
    EXPECT_EQ(Shown({16, 16}), Normal) << "normal frame though the mouse is still over it";
    EXPECT_EQ(screen.presses, 0) << "the press went past the button";
}

TEST_F(TransparentButtonTest, ReleaseAwayFromTheButtonDoesNotClick) {
    ASSERT_TRUE(screen.ShowAndWait());
    QSignalSpy clicks(button, &TTransparentButton::clicked);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(16, 16));
    // x 100 is outside the 33-wide button.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(100, 16));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(button->Stan(), 0);
}

TEST_F(TransparentButtonTest, DisabledButtonIgnoresEntryButStillResetsOnLeaving) {
    ASSERT_TRUE(screen.ShowAndWait());
    QSignalSpy entries(button, &TTransparentButton::mouseEntered);
    QSignalSpy leaves(button, &TTransparentButton::mouseLeft);
    button->setEnabled(false);
    QTest::mouseMove(button, QPoint(16, 16));
    EXPECT_EQ(button->Stan(), 0);
    EXPECT_EQ(entries.count(), 0);

    // Forced to 1 so the reset on leaving can be seen.
    button->SetStan(1);
    // Screen point 150,80 lies outside the button, which spans x 10 … 42 and y 20 … 52.
    QTest::mouseMove(&screen, QPoint(150, 80));
    EXPECT_EQ(button->Stan(), 0);
    EXPECT_EQ(leaves.count(), 1);
}

} // namespace

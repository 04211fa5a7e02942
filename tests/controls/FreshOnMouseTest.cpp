/*
 * Runs the same mouse tests against TFreshOnMouse and TFreshOnMouseImage through a typed gtest
 * suite. Each test gets a white TestScreen with the control at 20,20, 60 × 30, and spies on the
 * signals through TFreshOnMouse's member pointers for both types.
 */
#include "ControlTestSupport.h"

#include "controls/FreshOnMouse.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

template <typename Control> class FreshOnMouseTest : public ::testing::Test {
protected:
    FreshOnMouseTest()
        : screen(QColor(255, 255, 255))
        , control(new Control(&screen)) {
        // The control covers screen x 20 … 79 and y 20 … 49, so screen point 150,80 is outside it.
        control->setGeometry(20, 20, 60, 30);
    }

    TestScreen screen;
    Control* control;
};

using Controls = ::testing::Types<TFreshOnMouse, TFreshOnMouseImage>;
TYPED_TEST_SUITE(FreshOnMouseTest, Controls);

TYPED_TEST(FreshOnMouseTest, ReportsTheMouseEnteringAndLeaving) {
    ASSERT_TRUE(this->screen.ShowAndWait());
    QSignalSpy entries(this->control, &TFreshOnMouse::mouseEntered);
    QSignalSpy leaves(this->control, &TFreshOnMouse::mouseLeft);

    QTest::mouseMove(this->control, QPoint(5, 5));
    EXPECT_EQ(entries.count(), 1);
    EXPECT_EQ(leaves.count(), 0);
    // Moving onto the screen outside the control counts as leaving, never as a second entry.
    QTest::mouseMove(&this->screen, QPoint(150, 80));
    EXPECT_EQ(entries.count(), 1);
    EXPECT_EQ(leaves.count(), 1);
}

TYPED_TEST(FreshOnMouseTest, ReportsPressesAndClicksWithoutPassingThemOn) {
    ASSERT_TRUE(this->screen.ShowAndWait());
    QSignalSpy downs(this->control, &TFreshOnMouse::mouseDown);
    QSignalSpy clicks(this->control, &TFreshOnMouse::clicked);

    QTest::mouseClick(this->control, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(downs.count(), 1);
    EXPECT_EQ(clicks.count(), 1);

    QTest::mouseClick(this->control, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(downs.count(), 2) << "any button going down";
    EXPECT_EQ(clicks.count(), 1) << "only the left button clicks";

    QTest::mousePress(this->control, Qt::LeftButton, {}, QPoint(5, 5));
    // The control is 60 wide, so x 100 is past its right edge.
    QTest::mouseRelease(this->control, Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_EQ(clicks.count(), 1) << "released away from the control";

    // The control keeps every press, so none reaches the screen's mousePressEvent.
    EXPECT_EQ(this->screen.presses, 0);
}

} // namespace

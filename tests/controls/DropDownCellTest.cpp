/*
 * Checks where a DropDownCell sits and where its list panel opens, and that clicking an entry
 * reports the pick. OpenAt builds a throwaway cell for each measurement; expected panel tops are
 * derived from the cell's own text height and the measured panel height.
 */
#include "controls/DropDownCell.h"
#include "controls/FreshOnMouse.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Opened {
    int top;
    int height;
};

// Opens a cell of `entries` entries whose text stands at `top`, on a 640×480 screen.
Opened OpenAt(QWidget& screen, int top, int entries) {
    // The cell lives only for this call; the panel's top and height are copied out before it is
    // destroyed.
    DropDownCell cell(&screen);
    QStringList list;
    for (int i = 0; i < entries; ++i)
        list << QStringLiteral("wpis %1").arg(i);
    cell.SetEntries(list);
    cell.PlaceAtText(100, top);
    cell.OpenList();
    return {cell.Panel().y(), cell.Panel().height()};
}

TEST(DropDownCellTest, TheListOpensUpwardWhenItsBottomWouldReach475) {
    QWidget screen;
    screen.resize(640, 480);
    // Panel height for three entries, measured first so the cases can put the text just above and
    // at the point where the panel turns upward.
    const int height = OpenAt(screen, 0, 3).height;
    const int textHeight = DropDownCell(&screen).TextHeight();
    // With the panel's bottom at 474 it still opens downward, its top at the text's top; once the
    // bottom would reach 475 it opens upward with its bottom at the text's bottom, so its top is
    // top + textHeight - height.
    const struct {
        const char* name;
        int top;
        int expectedTop;
    } cases[] = {
        {"one pixel of room", 474 - height, 474 - height},
        {"reaching 475", 475 - height, 475 - height + textHeight - height},
        {"near the lower edge", 440, 440 + textHeight - height},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OpenAt(screen, c.top, 3).top, c.expectedTop);
    }
}

TEST(DropDownCellTest, ShowsUpToNineEntriesAndReportsThePick) {
    QWidget screen;
    screen.resize(640, 480);
    DropDownCell cell(&screen);
    QStringList list;
    for (int i = 0; i < 12; ++i)
        list << QStringLiteral("wpis %1").arg(i);
    cell.SetEntries(list);
    // Twelve entries are given, but only DropDownPanel::MaxEntries are kept.
    EXPECT_EQ(cell.Entries().size(), DropDownPanel::MaxEntries);
    cell.SetText(QStringLiteral("stary"));
    cell.PlaceAtText(100, 50);
    // The cell stands 8 pixels left of the text position, 16 wider than an entry and one pixel
    // taller than the text.
    EXPECT_EQ(cell.geometry(), QRect(92, 50, cell.EntryWidth() + 16, cell.TextHeight() + 1));
    QSignalSpy picks(&cell, &DropDownCell::picked);
    screen.show();
    QTest::mouseClick(&cell, Qt::LeftButton);
    DropDownPanel& panel = cell.Panel();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.lbl_Panel_Tyt->text(), QStringLiteral("stary"));
    // Entries are 20 pixels apart starting 32 below the panel's top, so index 8 sits at y 192.
    EXPECT_EQ(panel.Entries[8]->pos(), QPoint(8, 32 + 8 * 20));
    QTest::mouseClick(panel.Entries[4], Qt::LeftButton);
    ASSERT_EQ(picks.size(), 1);
    // The picked signal carries the entry's index; the cell then takes that entry's text and the
    // panel closes.
    EXPECT_EQ(picks.front().front().toInt(), 4);
    EXPECT_EQ(cell.Text(), QStringLiteral("wpis 4"));
    EXPECT_FALSE(panel.isVisible());

    // A cell that cannot open ignores the click and shows the plain arrow cursor.
    cell.SetOpenable(false);
    QTest::mouseClick(&cell, Qt::LeftButton);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(cell.cursor().shape(), Qt::ArrowCursor);
}

} // namespace

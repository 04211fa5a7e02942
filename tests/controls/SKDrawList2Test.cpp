/*
 * Tests TSKDrawList2, a list widget that draws an icon from a shared image list at the left of
 * each row, lets a drawItem handler choose that icon per row, and keeps an integer value with each
 * row. The fixture fixes palette, font, frame and row height so positions and colours in the
 * grabbed rows can be predicted; the icons are plain 16-pixel squares of Red and Blue.
 */
#include "ControlTestSupport.h"

#include "controls/SKDrawList2.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <map>

namespace {

const QColor Base(255, 255, 255);
const QColor Ink(0, 0, 0);
const QColor Selection(250, 200, 0);
const QColor Red(220, 0, 0);
const QColor Blue(0, 0, 220);

QPixmap Icon(QColor colour) {
    QPixmap icon(16, 16);
    icon.fill(colour);
    return icon;
}

class SKDrawList2Test : public ::testing::Test {
protected:
    SKDrawList2Test() {
        QPalette colours = list.palette();
        colours.setColor(QPalette::Base, Base);
        colours.setColor(QPalette::Text, Ink);
        colours.setColor(QPalette::Highlight, Selection);
        list.setPalette(colours);
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(13);
        list.setFont(font);
        // Without a frame, row 0 starts at the widget's top-left pixel.
        list.setFrameShape(QFrame::NoFrame);
        list.resize(200, 100);
        list.SetItemHeight(18);
        // Passed by address; icons is declared before list, so it is destroyed after it and
        // outlives every use.
        list.SetImageList(&icons);
    }

    QImage Rows() { return list.grab().toImage(); }

    // The leftmost column of the row at top that holds ink of its text, or -1.
    int FirstInkColumn(const QImage& rows, int top) {
        for (int x = 0; x < rows.width(); ++x) {
            for (int y = top; y < top + 18; ++y) {
                const QColor colour = rows.pixelColor(x, y);
                // Only text ink differs from the row fill and both icon colours, as long as no row
                // is selected.
                if (colour != Base && colour != Red && colour != Blue)
                    return x;
            }
        }
        return -1;
    }

    QList<QPixmap> icons{Icon(Red), Icon(Blue)};
    TSKDrawList2 list;
};

TEST_F(SKDrawList2Test, ScreenChoosesEachRowsIconJustBeforeItIsDrawn) {
    list.addItems({"pierwszy", "drugi", "trzeci"});
    list.item(2)->setSelected(true);
    // Row 1's handler chooses nothing: it keeps the icon of the row drawn before it.
    const std::map<int, int> chosen{{0, 1}, {2, 0}};
    // drawItem fires with the row number before each row is painted, so SetCurrentImage inside the
    // handler sets that row's icon.
    QObject::connect(&list, &TSKDrawList2::drawItem, &list, [&](int row) {
        if (chosen.contains(row))
            list.SetCurrentImage(chosen.at(row));
    });

    struct Row {
        QColor icon;
        QColor fill;
    };
    // Row 2 is selected, so its fill right of the icon is the Highlight colour.
    const Row expected[] = {{Blue, Base}, {Blue, Base}, {Red, Selection}};
    const QImage rows = Rows();
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const int top = row * 18;
        EXPECT_EQ(rows.pixelColor(0, top), expected[row].icon);
        // Drawn one pixel left of the row, the 16-pixel icon ends at column 14.
        EXPECT_EQ(rows.pixelColor(14, top + 15), expected[row].icon);
        EXPECT_EQ(rows.pixelColor(15, top), expected[row].fill);
        // Point 199,top+17 is the row's last pixel, showing the fill spans the full width and the
        // full 18-pixel height.
        EXPECT_EQ(rows.pixelColor(199, top + 17), expected[row].fill);
    }
}

TEST_F(SKDrawList2Test, TextFollowsTheIconColumn) {
    const QFontMetrics metrics(list.font());
    // The glyph's left bearing; the first ink column is expected at the text start plus this.
    const int inkOffset = metrics.boundingRect(QChar('W')).left();

    struct Case {
        const char* name;
        const QList<QPixmap>* images;
        int image;
        int textLeft;
    };
    // Text starts 2 pixels after the icon column: at 18 with 16-pixel icons, even when the current
    // index holds no icon, and at 2 with no list at all.
    const Case cases[] = {
        {"16-pixel icons", &icons, 0, 16 + 2},
        {"a number the list does not hold keeps the column", &icons, 7, 16 + 2},
        {"no image list", nullptr, 0, 2},
    };
    list.addItem(QStringLiteral("W"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.SetImageList(c.images);
        list.SetCurrentImage(c.image);
        const int ink = FirstInkColumn(Rows(), 0);
        // Antialiasing may darken the column before the glyph's edge.
        EXPECT_GE(ink, c.textLeft + inkOffset - 1);
        EXPECT_LE(ink, c.textLeft + inkOffset + 1);
    }
}

TEST_F(SKDrawList2Test, ItemValuesStayWithTheirRows) {
    list.addItems({"a", "b", "c"});
    list.SetItemValue(0, 1500);
    list.SetItemValue(2, -3);
    // Rows 3 and -1 do not exist among three rows, so these set nothing.
    list.SetItemValue(3, 9);
    list.SetItemValue(-1, 9);
    // Inserting at the top moves each value down with its row; the new row starts at 0.
    list.insertItem(0, QStringLiteral("new"));

    EXPECT_EQ(list.ItemValue(0), 0);
    EXPECT_EQ(list.ItemValue(1), 1500);
    EXPECT_EQ(list.ItemValue(2), 0);
    EXPECT_EQ(list.ItemValue(3), -3);
    EXPECT_EQ(list.ItemValue(4), 0);
    EXPECT_EQ(list.ItemValue(-1), 0);
}

TEST_F(SKDrawList2Test, RowsHaveTheItemHeight) {
    list.addItems({"a", "b", "c"});
    // Row 2 starts at 2 × 18, and rows span the whole 200-pixel width.
    EXPECT_EQ(list.visualItemRect(list.item(2)), QRect(0, 36, 200, 18));
    list.SetItemHeight(20);
    // A new height lays the rows out again at once: 2 × 20.
    EXPECT_EQ(list.visualItemRect(list.item(2)).top(), 40);
}

} // namespace

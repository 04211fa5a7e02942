#include "exercises/listy/ListyLayout.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

namespace {

// A bold stand-in one pixel wider per character than the plain one, so the test tells which
// font measured what.
class WideMeasure : public FixedWidthMeasure {
public:
    int Width(std::string_view text) const override {
        return (CharWidth + 1) * static_cast<int>(text.size());
    }
};

TEST(ListyLayout, PlacesTitlesCellsFacesMarkersAndRowTexts) {
    ListyFile file;
    file.RowSpacing = 5;
    file.FirstColumnLeft = 200;
    // Column 1 is as wide as its title (6 × 8), column 2 as its widest option (7 × 8).
    file.Columns = {{"rodzaj", {"m", "n"}}, {"lp", {"pojed.", "mnogaxx"}}};
    file.Rows = {{"kot", {1, 1}}, {"psy", {1, 2}}, {"okno", {2, 1}}};
    const FixedWidthMeasure plain;
    const WideMeasure bold;
    const ListyLayout layout(file, 40, 100, plain, bold);
    const int h = FixedWidthMeasure::TextHeight;

    EXPECT_EQ(layout.ColumnWidth(0), 48);
    EXPECT_EQ(layout.ColumnWidth(1), 56);
    EXPECT_EQ(layout.Title(0), (ScreenRect{200, 80, 48, h}));
    EXPECT_EQ(layout.Title(1), (ScreenRect{200 + 48 + 21, 80, 56, h}));

    struct Place {
        int row;
        int column;
        int left;
        int top;
    };
    const Place places[] = {
        {0, 0, 200, 100 + 5 - 2},
        {2, 0, 200, 100 + 2 * h + 3 * 5 - 2},
        {1, 1, 269, 100 + h + 2 * 5 - 2},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(testing::Message() << p.row << "," << p.column);
        const int width = layout.ColumnWidth(p.column);
        EXPECT_EQ(layout.Cell(p.row, p.column), (ScreenRect{p.left, p.top, width + 8, h + 2}));
        const ScreenRect face = layout.Face(p.row, p.column);
        EXPECT_EQ(face, (ScreenRect{p.left - 8, p.top + 1, width + 16, h + 1}));
        // The marker ends three pixels inside the face's right and bottom edges.
        EXPECT_EQ(layout.Marker(p.row, p.column),
                  (ScreenRect{face.Right() - 13, face.Bottom() - 12, 10, 9}));
        EXPECT_EQ(layout.RowText(p.row).Left, 40);
        EXPECT_EQ(layout.RowText(p.row).Top, p.top + 2);
    }
}

} // namespace

#include "DemoTree.h"

#include "navigation/Catalogue.h"
#include "navigation/ExerciseFolders.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <gtest/gtest.h>

// The demo's choosers as a pupil sees them: every title whole in its list, the pictures where
// the program puts them.
namespace {

const QString ContentRoot = DemoContentRoot();

QImage contentPicture(const char* fragment) {
    return LoadPicture(ResolvePath(ContentRoot, QLatin1String(fragment)));
}

TEST(DemoChoosers, EveryTitleFitsItsList) {
    InstallFontSubstitutions();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    // The row's picture and the gap after it, the list's frame and a scroll bar take their
    // share of the width.
    const int taken =
        16 + 2 + 2 * 2 + QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const ExerciseCatalogue catalogue = DemoCatalogue();
    ASSERT_GT(catalogue.Count(), 0);
    for (const CatalogueEntry& entry : catalogue.Entries()) {
        // Exercises are listed beside the area switches, tests in the wide lists.
        const int listWidth = IsTestTitle(entry.EntryTitle) ? 453 : 297;
        const QString title = FromCp1250(entry.EntryTitle);
        EXPECT_LE(metrics.horizontalAdvance(title), listWidth - taken) << title.toStdString();
    }
}

TEST(DemoChoosers, PicturesSitWhereTheProgramPutsThem) {
    for (const char* background : {"\\Back\\WybCwicz.bmp", "\\Back\\WybCwicz2.bmp",
                                   "\\Back\\WybTest.bmp", "\\Back\\WybTLit.bmp"}) {
        const QImage picture = contentPicture(background);
        ASSERT_EQ(picture.size(), QSize(555, 300)) << background;
        // The statistics line is written in dark letters from (24,252) and (24,272).
        for (int y = 252; y < 286; y += 3) {
            for (int x = 24; x < 230; x += 3)
                EXPECT_GT(qGray(picture.pixel(x, y)), 200) << background << " " << x << "," << y;
        }
    }

    // Each area switch stands at (324, top) on the exercise chooser; its picture's corners
    // match the background there, so it shows no seam.
    const QImage chooser = contentPicture("\\Back\\WybCwicz.bmp");
    const struct {
        const char* on;
        const char* off;
        int top;
    } switches[] = {
        {"\\Ikonki\\Wybierz2\\FleksA.bmp", "\\Ikonki\\Wybierz2\\FleksB.bmp", 28},
        {"\\Ikonki\\Wybierz2\\SkladA.bmp", "\\Ikonki\\Wybierz2\\SkladB.bmp", 92},
        {"\\Ikonki\\Wybierz2\\SlowoA.bmp", "\\Ikonki\\Wybierz2\\SlowoB.bmp", 152},
        {"\\Ikonki\\Wybierz2\\FonetA.bmp", "\\Ikonki\\Wybierz2\\FonetB.bmp", 220},
    };
    for (const auto& area : switches) {
        const QImage on = contentPicture(area.on);
        const QImage off = contentPicture(area.off);
        ASSERT_EQ(on.size(), QSize(46, 46)) << area.on;
        ASSERT_EQ(off.size(), QSize(46, 46)) << area.off;
        EXPECT_NE(on, off) << area.on;
        for (const QImage* picture : {&on, &off}) {
            for (const QPoint corner : {QPoint(0, 0), QPoint(45, 0), QPoint(0, 45), QPoint(45, 45)})
                EXPECT_EQ(picture->pixel(corner), chooser.pixel(corner + QPoint(324, area.top)))
                    << area.on << " " << corner.x() << "," << corner.y();
        }
    }
}

} // namespace

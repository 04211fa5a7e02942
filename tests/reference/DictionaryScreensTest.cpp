/*
 * Drives the dictionary chooser, its search box and the page screen over a temporary content tree
 * and a five-line index, using the mouse, keys and direct calls. The fixture builds the three
 * screens on one stage in member order. The page screen and the chooser's data get the same page
 * and multimedia lists, so the page screen's moves show up in the fixture's pages. SetUp writes
 * the bitmaps, pages and sound the screens load, points the content root at the tree and shows the
 * chooser, whose rows each test then reads or selects.
 */
#include "controls/FreshOnMouse.h"
#include "controls/SKDrawList2.h"
#include "controls/TransparentButton.h"
#include "htmlview/PageViewer.h"
#include "navigation/Attachments.h"
#include "platform/Codec.h"
#include "reference/FrmFindSlow.h"
#include "reference/FrmUniversal2.h"
#include "reference/FrmWybierzCos.h"
#include "shell/FrmPodklad.h"
#include "support/SilentWave.h"
#include "support/TempTree.h"
#include "support/TestKit.h"
#include "support/WhenShown.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Lets googletest print a QString in a failed expectation as quoted text; declared in the global
// namespace so that lookup on the global QString type finds it.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Rows in the chooser's order: Akcent (2), a long literary title (3), Bolesław Prus (4),
// rzeczownik (1), rzeczownik pospolity (5).
// The index holds Windows-1250 text, as read from its file.
std::string Cp(const char* utf8) {
    // Turns a UTF-8 literal into Windows-1250 bytes, so rows with Polish letters match what the
    // index reader holds.
    return ToCp1250(QString::fromUtf8(utf8));
}

// Each row is page name, title and multimedia list between " = " signs. The page name's first
// letter picks the folder SetUp writes to: G under S_gram, L under S_lite, B under S_biog. Rows
// are numbered from 1 in this order, the numbers ListedEntries returns.
const std::vector<std::string> Index{
    "G_rzecz = rzeczownik = Frzecz,Nrzecz, = =",
    "G_akcent = Akcent = = =",
    Cp("L_dlugi = Bardzo długi tytuł hasła ze słownika literackiego, którego lista nie mieści = = "
       "="),
    Cp("B_prus = Bolesław Prus = = ="),
    "L_rzecz = rzeczownik pospolity = = =",
};

// Members are built in declaration order and each screen takes members declared above it, so the
// stage, lists and data must stay above the screens.
struct DictionaryScreens : ::testing::Test {
    TempTree tree;
    TestKit test;
    TPodkladForm stage{test};
    DictionaryPageList pages;
    MultimediaList multimedia;
    QList<QPixmap> icons;
    DictionaryData data{Index, pages, multimedia, icons};
    TS_Universal2Form pageScreen{test.kit, Index, pages, multimedia, &stage};
    TWybierzCosForm chooser{test.kit, data, pageScreen, &stage};
    TFindSlowForm search{test.kit, chooser, &stage};

    // Each path is first written empty through the tree, then overwritten by QImage::save with an
    // 8x8 yellow bitmap; QImage::save makes no missing folders.
    void SetUp() override {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        const std::string root = tree.path().string();
        for (const char* file :
             {"Back/WybSl.bmp", "Back/FindSlow.bmp", "Back/Slownik2.bmp", "Back/Slownik3.bmp",
              "Back/Slownik4.bmp", "Ikonki/Wybierz/BiogA.bmp", "Ikonki/Wybierz/BiogB.bmp",
              "Ikonki/Wybierz/RadyA.bmp", "Ikonki/Wybierz/RadyB.bmp", "Ikonki/Wybierz/S_GramA.bmp",
              "Ikonki/Wybierz/S_GramB.bmp", "Ikonki/Wybierz/S_LitA.bmp",
              "Ikonki/Wybierz/S_LitB.bmp"}) {
            tree.write(file, "");
            picture.save(QString::fromStdString(root + "/" + file), "BMP");
        }
        // Each page's body is its own path, so a test tells the page on show by its page name;
        // L_rzecz gets no page, which the missing-page cases rely on.
        for (const char* page : {"S_gram/G_rzecz.htm", "S_gram/G_akcent.htm", "S_lite/L_dlugi.htm",
                                 "S_biog/B_prus.htm"})
            tree.write(page, std::string("<html><body>") + page + "</body></html>");
        tree.write("Sound/klik.wav", silentWave(20));
        test.paths.SetContentRoot(QString::fromStdString(root));
        stage.resize(800, 600);
        stage.show();
        // A fatal failure in SetUp skips the test body, so no test runs on a stage that never
        // appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
        chooser.show();
    }

    // Reads the value each row carries, here its 1-based place in Index: row 0 reads 2 for Akcent,
    // the index's second line.
    std::vector<int> ListedEntries() const {
        std::vector<int> entries;
        for (int row = 0; row < chooser.ListBox1->count(); ++row)
            entries.push_back(chooser.ListBox1->ItemValue(row));
        return entries;
    }
};

// Pressing the three pictures and the literature label switches every category off: the list
// empties and both buttons hide. Pressing grammar again brings back its two rows only, Akcent (2)
// and rzeczownik (1), and no message comes up on the way.
TEST_F(DictionaryScreens, SwitchesOffEmptyTheListAndHideTheButtons) {
    EXPECT_EQ(ListedEntries(), (std::vector<int>{2, 3, 4, 1, 5}));
    for (TFreshOnMouse* image : {static_cast<TFreshOnMouse*>(chooser.Img_Biogr),
                                 static_cast<TFreshOnMouse*>(chooser.img_Rady),
                                 static_cast<TFreshOnMouse*>(chooser.img_SGram)})
        QTest::mousePress(image, Qt::LeftButton);
    QTest::mousePress(chooser.Label6, Qt::LeftButton); // literature, by its label
    EXPECT_EQ(chooser.ListBox1->count(), 0);
    EXPECT_FALSE(chooser.btn_Wybierz->isVisible());
    EXPECT_FALSE(chooser.btn_Nast->isVisible());

    QTest::mousePress(chooser.img_SGram, Qt::LeftButton);
    EXPECT_EQ(ListedEntries(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(chooser.btn_Wybierz->isVisible());
    EXPECT_TRUE(chooser.btn_Nast->isVisible());
    EXPECT_TRUE(test.messages.shown.isEmpty())
        << test.messages.shown.join(QLatin1Char('\n')).toStdString();
}

// RowHint gives text only for a title wider than the list: row 1, the long literary title, gets it
// whole, while Akcent above and Bolesław Prus below get none.
TEST_F(DictionaryScreens, OnlyTitlesTooWideForTheListCarryAHint) {
    const QString longTitle = QStringLiteral(
        "Bardzo długi tytuł hasła ze słownika literackiego, którego lista nie mieści");
    EXPECT_TRUE(chooser.RowHint(0).isEmpty());
    EXPECT_EQ(chooser.RowHint(1), longTitle);
    EXPECT_TRUE(chooser.RowHint(2).isEmpty());
    // As the pupil meets it: resting the mouse on the row.
    QWidget* rows = chooser.ListBox1->viewport();
    // visualItemRect is in viewport coordinates, so the tooltip event goes to the viewport, the
    // widget under a resting mouse.
    const QPoint onRow = chooser.ListBox1->visualItemRect(chooser.ListBox1->item(1)).center();
    QHelpEvent rest(QEvent::ToolTip, onRow, rows->mapToGlobal(onRow));
    QApplication::sendEvent(rows, &rest);
    EXPECT_EQ(QToolTip::text(), longTitle);
}

// The search runs down the rows regardless of case. RZECZ passes rows 0 to 2 and finds rzeczownik
// at row 3 on Return; Next then finds rzeczownik pospolity at row 4. OK stays hidden until the
// first find.
TEST_F(DictionaryScreens, SearchFindsRowAfterRowDownwards) {
    search.show();
    QTest::keyClicks(search.Edit1, QStringLiteral("RZECZ"));
    EXPECT_FALSE(search.btn_OK->isVisible());
    QTest::keyClick(search.Edit1, Qt::Key_Return);
    EXPECT_EQ(chooser.ListBox1->currentRow(), 3);
    EXPECT_EQ(search.btn_Nast->toolTip(), QStringLiteral("Następne"));
    EXPECT_TRUE(search.btn_OK->isVisible());
    QTest::mouseClick(search.btn_Nast, Qt::LeftButton);
    EXPECT_EQ(chooser.ListBox1->currentRow(), 4);
    // The last row has been found: nothing further, the selection stays.
    QTest::mouseClick(search.btn_Nast, Qt::LeftButton);
    EXPECT_EQ(chooser.ListBox1->currentRow(), 4);
    // A new text starts from the top again.
    search.Edit1->setText(QStringLiteral("prus"));
    QTest::mouseClick(search.btn_Nast, Qt::LeftButton);
    EXPECT_EQ(chooser.ListBox1->currentRow(), 2);
}

// rzeczownik opens on Return. The checks sit in the WhenShown callback, which closes the page
// screen at its end so the key click can return; shown then proves the callback ran.
TEST_F(DictionaryScreens, AnOpenedEntryStepsToItsNeighbours) {
    chooser.SelectRow(3); // rzeczownik, the first grammar page in index order
    bool shown = false;
    WhenShown whenShown(pageScreen, [&] {
        shown = true;
        EXPECT_TRUE(pageScreen.FrameViewer1->toPlainText().contains(QStringLiteral("G_rzecz")));
        EXPECT_TRUE(pageScreen.btn_Multimedia->isVisible());
        // Grammar pages first in index order, then literature, then biographies.
        EXPECT_FALSE(pageScreen.btn_Left->isVisible());
        EXPECT_EQ(pageScreen.btn_Right->toolTip(), QStringLiteral("Akcent"));
        QTest::keyClick(pageScreen.FrameViewer1, Qt::Key_Right);
        EXPECT_TRUE(pageScreen.FrameViewer1->toPlainText().contains(QStringLiteral("G_akcent")));
        EXPECT_FALSE(pageScreen.btn_Multimedia->isVisible());
        EXPECT_EQ(pageScreen.btn_Left->toolTip(), QStringLiteral("rzeczownik"));
        // The next page is missing: the page on show stays, and its place in the list.
        QTest::mouseClick(pageScreen.btn_Right, Qt::LeftButton);
        // The first click reaches L_dlugi, third in page order. The second tries L_rzecz, which
        // has no file, so pages.Current stays 3, and that miss is the single message counted
        // below.
        QTest::mouseClick(pageScreen.btn_Right, Qt::LeftButton);
        EXPECT_EQ(pages.Current, 3);
        EXPECT_TRUE(pageScreen.FrameViewer1->toPlainText().contains(QStringLiteral("L_dlugi")));
        pageScreen.close();
    });
    QTest::keyClick(chooser.ListBox1, Qt::Key_Return);
    EXPECT_TRUE(shown);
    EXPECT_EQ(test.messages.shown.size(), 1);
}

// A row whose page file is missing is refused: one message naming the file, and the page screen
// stays hidden.
TEST_F(DictionaryScreens, AMissingPageIsNotShown) {
    chooser.SelectRow(4); // rzeczownik pospolity: no page file
    chooser.OpenDictionaryEntry();
    EXPECT_FALSE(pageScreen.isVisible());
    ASSERT_EQ(test.messages.shown.size(), 1);
    EXPECT_TRUE(test.messages.shown[0].startsWith(QStringLiteral("Can't locate file: ")));
}

} // namespace

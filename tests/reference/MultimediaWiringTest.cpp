/*
 * Runs the whole program to check how multimedia pages are reached. The routes are the room's
 * button through the page chooser and its search, an empty search, and an exercise's and a
 * biography's own buttons. SetUp writes an index entry whose page list names two pages and a
 * biography, an all-entries line giving that biography its own page, a title file for all three
 * pages, the page files, a short wave and the pictures the screens use. Tests drive the screens
 * from WhenShown callbacks that fire as each screen appears, so one click can run the nested chain
 * of chooser, search and viewer before it returns.
 */
#include "controls/SKDrawList2.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseScreen.h"
#include "navigation/FrmMain.h"
#include "reference/FrmFindMultim.h"
#include "reference/FrmMultimedia.h"
#include "reference/FrmUniversal2.h"
#include "reference/FrmWybierzMulti.h"
#include "support/ExerciseStart.h"
#include "support/SilentWave.h"
#include "support/WhenShown.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every page shares one picture; only the heading and the media line differ. The heading is what
// the tests read back to tell pages apart.
std::string PageText(const std::string& heading, const std::string& media) {
    return "Obrazek:obraz.bmp\r\nNaglowek:20=20=600=Arial=18=BOLD=" + heading +
           "=\r\nTekst:0=0=0=Arial=10=Opis.\r\nTekst:0=0=0=Arial=10=\r\n"
           "Tekst:0=0=0=Arial=10=\r\nFilm:0=0=" +
           media + "\r\n\r\n";
}

// An exercise with two multimedia pages and a writer's biography that has a page of its own;
// the index lists all three pages.
struct MultimediaWiring : ::testing::Test {
    TestProgram test;
    Program& program = test.program;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        // The list "Fzamek,Nwiatr,B_prus" gives the exercise two pages and names the biography
        // that the last test opens.
        tree.write("Zelmora/_Spis.txt", "nie_F =Pisownia nie=x=(nie)=Fzamek,Nwiatr,B_prus=2=\r\n");
        tree.write("Zelmora/1_FL/nie_F.fcs", PlainSpacjeDescriptor);
        tree.write("Zelmora/1_FL/nie_F.spc", PlainSpacjeExercise);
        // The literal is split after "\xB3" because a hex escape would otherwise swallow the
        // following "a", which is itself a hex digit.
        tree.write("Zelmora/_Wszyst.txt", "B_prus = Boles\xB3"
                                          "aw Prus = Flalka, = =\r\n");
        // The chooser lists the pages in this file's order, with values 1 to 3.
        tree.write("Zelmora/_FN_1.txt", "Fzamek = Zamek w Malborku =\r\n"
                                        "Nwiatr = Szum wiatru =\r\n"
                                        "Flalka = Lalka =\r\n");
        tree.write("CD/S_biog/B_prus.htm", "<html><body>Prus</body></html>");
        tree.write("CD/Extras/Fzamek.txt", PageText("Zamek w Malborku", "0"));
        tree.write("CD/Extras/Nwiatr.txt", PageText("Szum wiatru", "wiatr.wav"));
        tree.write("CD/Extras/Flalka.txt", PageText("Lalka", "0"));
        tree.write("CD/Extras/wiatr.wav", silentWave(500));
        const std::filesystem::path content = tree.path() / "CD";
        // Each picture is written empty through the tree and then overwritten with a 64 x 48
        // bitmap.
        for (const char* file : {"Back/Multim.bmp", "Back/WybMult.bmp", "Back/FindMul.bmp",
                                 "Back/Slownik4.bmp", "Extras/obraz.bmp"}) {
            QImage picture(64, 48, QImage::Format_RGB32);
            picture.fill(qRgb(200, 220, 250));
            tree.write(std::string("CD/") + file, "");
            picture.save(QString::fromStdString((content / file).string()), "BMP");
        }
        WritePlainBackground(tree, "1_FL");
    }
    // EndProgram in TearDown shuts the program after every test, including one stopped by a failed
    // assertion.
    void TearDown() override { program.EndProgram(); }
};

TEST_F(MultimediaWiring, FromTheRoomThroughTheSearchIntoAPage) {
    ASSERT_TRUE(test.CreateAndStart());
    program.EnterMainRoom();
    TWybierzMultiForm& chooser = program.WybierzMultiForm();
    TFindMultimForm& search = program.FindMultimForm();
    TMultimediaForm& viewer = program.MultimediaForm();
    QStringList titles;
    std::vector<int> values;
    int found = -1;
    QString heading;
    bool stepping = true;
    bool viewerModal = false;
    WhenShown onViewer(viewer, [&] {
        heading = viewer.lbl_Naglowek->text();
        stepping = viewer.btn_back->isVisible() || viewer.btn_next->isVisible();
        viewerModal = viewer.IsModal();
        QTest::mouseClick(viewer.btn_zamknij, Qt::LeftButton);
    });
    WhenShown onSearch(search, [&] {
        // Typing WIATR in capitals still selects "Szum wiatru" in row 1, so the search ignores
        // case.
        QTest::keyClicks(search.Edit1, QStringLiteral("WIATR"));
        QTest::keyClick(search.Edit1, Qt::Key_Return);
        // Return only moves the chooser's selection; OK then opens the selected page.
        found = chooser.ListBox1->currentRow();
        QTest::mouseClick(search.btn_OK, Qt::LeftButton);
        // Back from the page, the search and the chooser are still there.
        EXPECT_TRUE(chooser.isVisible());
        search.close();
    });
    WhenShown onChooser(chooser, [&] {
        for (int row = 0; row < chooser.ListBox1->count(); ++row) {
            titles.append(chooser.ListBox1->item(row)->text());
            values.push_back(chooser.ListBox1->ItemValue(row));
        }
        // btn_Nast opens the search while the chooser stays up.
        QTest::mouseClick(chooser.btn_Nast, Qt::LeftButton);
        EXPECT_TRUE(chooser.isVisible());
        // Escape on the list closes the chooser, and only then does the room's click return.
        QTest::keyClick(chooser.ListBox1, Qt::Key_Escape);
    });
    QTest::mouseClick(program.MainForm().TB_Multim, Qt::LeftButton);
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Zamek w Malborku"),
                                   QStringLiteral("Szum wiatru"), QStringLiteral("Lalka")}));
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(found, 1);
    EXPECT_EQ(heading, QStringLiteral("Szum wiatru"));
    // Opened from the search, the viewer shows just one page, with neither step button.
    EXPECT_FALSE(stepping);
    EXPECT_TRUE(viewerModal);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_TRUE(test.messages.shown.isEmpty()) << test.messages.shown.join('\n').toStdString();
}

TEST_F(MultimediaWiring, TheEmptySearchOpensTheTopRow) {
    ASSERT_TRUE(test.CreateAndStart());
    program.EnterMainRoom();
    TWybierzMultiForm& chooser = program.WybierzMultiForm();
    QString heading;
    WhenShown onViewer(program.MultimediaForm(), [&] {
        heading = program.MultimediaForm().lbl_Naglowek->text();
        program.MultimediaForm().close();
    });
    WhenShown onChooser(chooser, [&] {
        // Row 2 is selected, yet the empty search opens the top row's page, so an empty search
        // does not use the current selection.
        chooser.SelectRow(2);
        program.FindMultimForm().show();
        program.FindMultimForm().btn_OKClick();
        program.FindMultimForm().close();
        chooser.close();
    });
    program.OpenMultimedia();
    EXPECT_EQ(heading, QStringLiteral("Zamek w Malborku"));
}

TEST_F(MultimediaWiring, TheExercisesButtonShowsItsOwnPagesBesideIt) {
    ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_fl\\NIE_F.fcs")));
    ExerciseScreen* screen = program.ExerciseForm(12);
    ASSERT_TRUE(screen->btn_Multimedia->isVisible());
    // The biography puts its own page in the list first; the exercise's button lists its own.
    QTest::mouseClick(screen->btn_SBiog, Qt::LeftButton);
    TS_Universal2Form& biography = program.Universal2Form();
    ASSERT_TRUE(biography.isVisible()) << test.messages.shown.join('\n').toStdString();
    TMultimediaForm& viewer = program.MultimediaForm();
    QTest::mouseClick(screen->btn_Multimedia, Qt::LeftButton);
    ASSERT_TRUE(viewer.isVisible()) << test.messages.shown.join('\n').toStdString();
    // From the exercise the viewer is not modal, unlike from the search, and the exercise stays
    // visible beside it.
    EXPECT_FALSE(viewer.IsModal());
    EXPECT_EQ(viewer.lbl_Naglowek->text(), QStringLiteral("Zamek w Malborku"));
    EXPECT_FALSE(viewer.btn_back->isVisible());
    EXPECT_TRUE(viewer.btn_next->isVisible());
    QTest::mouseClick(viewer.btn_next, Qt::LeftButton);
    EXPECT_EQ(viewer.lbl_Naglowek->text(), QStringLiteral("Szum wiatru"));
    // The second page carries a wave, so play is offered.
    EXPECT_TRUE(viewer.lbl_play->isVisible());
    QTest::mouseClick(viewer.btn_zamknij, Qt::LeftButton);
    EXPECT_FALSE(viewer.isVisible());

    // The dictionary page's button shows the writer's page, though the exercise's button filled
    // the shared list last.
    ASSERT_TRUE(biography.btn_Multimedia->isVisible());
    QTest::mouseClick(biography.btn_Multimedia, Qt::LeftButton);
    ASSERT_TRUE(viewer.isVisible()) << test.messages.shown.join('\n').toStdString();
    // The biography has only one page, so next stays hidden.
    EXPECT_EQ(viewer.lbl_Naglowek->text(), QStringLiteral("Lalka"));
    EXPECT_FALSE(viewer.btn_next->isVisible());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(test.messages.shown.isEmpty()) << test.messages.shown.join('\n').toStdString();
}

} // namespace

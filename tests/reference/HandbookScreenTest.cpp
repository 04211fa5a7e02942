/*
 * Exercises the handbook screen against a small installation written to a temporary tree. The tree
 * holds a start page, the Fleksja area page, Rzecz.htm with a script declaring advice, Inne.htm
 * whose script declares none, and a grammar page in s_gram. Tests open the handbook from the main
 * room or from a running exercise. They then drive its buttons, the back key, the advice panel,
 * the exercise chooser and the grammar screen. Forms that open modally are answered by WhenShown
 * callbacks registered before the click that shows them.
 */
#include "controls/FreshOnMouse.h"
#include "controls/SKDrawList2.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseScreen.h"
#include "guidance/FrmRavozore.h"
#include "htmlview/PageMenu.h"
#include "htmlview/PageViewer.h"
#include "navigation/FrmMain.h"
#include "navigation/FrmWybCwicz.h"
#include "reference/FrmPodrecznik.h"
#include "reference/FrmSGram.h"
#include "support/ExerciseStart.h"
#include "support/WhenShown.h"

#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A non-empty script goes into the head. The handbook reads a page's advice names from that
// script, as the Rzecz.htm and Inne.htm pages show.
std::string Page(const std::string& text, const std::string& script = {}) {
    std::string page = "<html><head>";
    if (!script.empty())
        page += "<script>" + script + "</script>";
    return page + "</head><body>" + text + "</body></html>";
}

// A handbook of a start page, an inflection area page with a page below it (which declares
// advice) and a grammar dictionary page; the catalogue has an exercise of that lower page,
// one of the start page, and tests of two areas.
struct Handbook : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TPodrecznikForm& book() { return program.PodrecznikForm(); }

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        // nie_F belongs to page Rzecz and is the only entry whose exercise files and background
        // are written, so it is the one the tests start. fl_F and fo_FO are area tests, lit0 is
        // left off the start page, and inne_F belongs to 1ST.
        tree.write("Zelmora/_Spis.txt", "nie_F =Pisownia nie=x=(Rzecz)= =2=\r\n"
                                        "fl_F =Test z fleksji=x=(x)= =2=\r\n"
                                        "fo_FO =Test z fonetyki=x=(x)= =2=\r\n"
                                        "lit0 =Test - literatura 0=x=(x)= =2=\r\n"
                                        "inne_F =Na start=x=(1ST)= =2=\r\n");
        tree.write("Zelmora/1_FL/nie_F.fcs", PlainSpacjeDescriptor);
        tree.write("Zelmora/1_FL/nie_F.spc", PlainSpacjeExercise);
        tree.write("Zelmora/Ravozore/R_A.txt", "Pierwsza rada.\r\n");
        tree.write("Zelmora/Ravozore/R_B.txt", "Druga rada.\r\n");
        // Each page's body text is what Shown() returns, so "Start" means 1ST.htm is displayed.
        tree.write("CD/html/1ST.htm", Page("Start"));
        tree.write("CD/html/Fleksja.htm", Page("Fleksja"));
        tree.write("CD/html/Rzecz.htm", Page("Rzeczownik", "R_A,X_C,R_B,"));
        tree.write("CD/html/Inne.htm", Page("Inne", "X_C,"));
        tree.write("CD/s_gram/G_akc.htm", Page("Akcent"));
        WritePlainBackground(tree, "1_FL");
    }
    void TearDown() override { program.EndProgram(); }

    // An ASSERT here only returns from this helper, so the test itself carries on and its next
    // checks fail instead.
    void OpenFromRoom() {
        ASSERT_TRUE(test.CreateAndStart()) << test.messages.shown.join('\n').toStdString();
        program.EnterMainRoom();
        QTest::mouseClick(program.MainForm().TB_Podrecznik, Qt::LeftButton);
        ASSERT_TRUE(book().isVisible()) << test.messages.shown.join('\n').toStdString();
    }
    void Follow(const char* address) {
        Q_EMIT book().FrameViewer1->anchorClicked(QUrl(QString::fromLatin1(address)));
    }
    QString Shown() { return book().FrameViewer1->toPlainText(); }
};

TEST_F(Handbook, WsteczStepsBackToTheStartAndANewLinkDropsTheRest) {
    OpenFromRoom();
    EXPECT_EQ(Shown(), "Start");
    EXPECT_FALSE(book().btn_back->isVisible());
    EXPECT_EQ(book().btn_Koniec->toolTip(), QStringLiteral("Wyjście"));
    Follow("Fleksja.htm");
    Follow("Rzecz.htm");
    EXPECT_EQ(Shown(), "Rzeczownik");
    EXPECT_TRUE(book().btn_back->isVisible());
    // From Rzecz.htm, the back button and then the left arrow key each take one step back. The
    // second step reaches the start page, where the back button is hidden.
    QTest::mouseClick(book().btn_back, Qt::LeftButton);
    EXPECT_EQ(Shown(), "Fleksja");
    // The left arrow key is "Wstecz" too.
    QTest::keyClick(book().FrameViewer1, Qt::Key_Left);
    EXPECT_EQ(Shown(), "Start");
    EXPECT_FALSE(book().btn_back->isVisible());
    // A link followed from the start page drops Fleksja and Rzecz, leaving just the start page and
    // Inne.htm.
    Follow("Inne.htm");
    EXPECT_EQ(book().History().Length(), 2);
    EXPECT_EQ(book().History().CurrentPage(), "Inne.htm");
}

TEST_F(Handbook, WyjscieReturnsToTheStartPageFirstThenCloses) {
    OpenFromRoom();
    Follow("Fleksja.htm");
    // The first press of Wyjście on a later page goes back to the start page and cuts the history
    // to one entry. Only a press made on the start page closes the handbook.
    QTest::mouseClick(book().btn_Koniec, Qt::LeftButton);
    EXPECT_TRUE(book().isVisible());
    EXPECT_EQ(Shown(), "Start");
    EXPECT_EQ(book().History().Length(), 1);
    EXPECT_FALSE(book().btn_back->isVisible());
    QTest::mouseClick(book().btn_Koniec, Qt::LeftButton);
    EXPECT_FALSE(book().isVisible());
}

TEST_F(Handbook, TheExerciseBookButtonOpensItsPageAndPowrotClosesAtOnce) {
    ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_fl\\NIE_F.fcs")));
    ExerciseScreen* screen = program.ActiveExerciseForm();
    ASSERT_NE(screen, nullptr);
    // The exercise's entry belongs to page Rzecz, so the book opens on Rzecz.htm. It shows no
    // Button1, and btn_Koniec reads "Powrót", which closes the book in one press.
    QTest::mouseClick(screen->btn_Book, Qt::LeftButton);
    ASSERT_TRUE(book().isVisible()) << test.messages.shown.join('\n').toStdString();
    EXPECT_EQ(Shown(), "Rzeczownik");
    EXPECT_FALSE(book().Button1->isVisible());
    EXPECT_EQ(book().btn_Koniec->toolTip(), QStringLiteral("Powrót"));
    QTest::mouseClick(book().btn_Koniec, Qt::LeftButton);
    EXPECT_FALSE(book().isVisible());
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(Handbook, TheBookButtonDoesNothingWithoutAMatchingEntry) {
    ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_fl\\NIE_F.fcs")));
    // With CurrentEntry at 0 the running exercise has no catalogue entry. The book button is then
    // expected neither to open the handbook nor to show a message.
    program.Running().CurrentEntry = 0;
    QTest::mouseClick(program.ActiveExerciseForm()->btn_Book, Qt::LeftButton);
    EXPECT_FALSE(book().isVisible());
    EXPECT_TRUE(test.messages.shown.isEmpty()) << test.messages.shown.join('\n').toStdString();
}

TEST_F(Handbook, DobreRadyOffersTheAdviceThePageDeclares) {
    OpenFromRoom();
    EXPECT_FALSE(book().btn_Ravozore->isVisible());
    Follow("Rzecz.htm");
    ASSERT_TRUE(book().btn_Ravozore->isVisible());
    // Of the items "R_A,X_C,R_B," only R_A and R_B are advice, and they keep script order.
    EXPECT_EQ(book().PageAdvice(), (std::vector<std::string>{"R_A", "R_B"}));
    // A larger font shows the same page and keeps its advice.
    book().PopupMenu1->UpperFont();
    EXPECT_TRUE(book().btn_Ravozore->isVisible());
    QTest::mouseClick(book().btn_Ravozore, Qt::LeftButton);
    TRavozoreForm& panel = program.RavozoreForm();
    ASSERT_TRUE(panel.isVisible()) << test.messages.shown.join('\n').toStdString();
    // The panel opens on the first advice and offers btn_next because R_B follows.
    EXPECT_EQ(panel.PageOnShow(), "R_A");
    EXPECT_TRUE(panel.btn_next->isVisible());
    panel.close();
    // A page whose script names no advice hides the button.
    Follow("Inne.htm");
    EXPECT_FALSE(book().btn_Ravozore->isVisible());
    EXPECT_TRUE(book().PageAdvice().empty());
}

TEST_F(Handbook, CwiczeniaListsThePageExercisesAndClosesAfterStartingOne) {
    OpenFromRoom();
    Follow("Fleksja.htm");
    Follow("Rzecz.htm");
    // Reaching Rzecz.htm through Fleksja.htm sets the area to Fleksja. The chooser therefore lists
    // the page's exercise and the Fleksja test, but not the phonetics test.
    EXPECT_EQ(book().Area(), HandbookArea::Fleksja);
    TWybCwiczForm& chooser = program.WybCwiczForm();
    QStringList rows;
    bool switchesHidden = false;
    int width = 0;
    const WhenShown choose(chooser, [&] {
        for (int row = 0; row < chooser.ListBox1->count(); ++row)
            rows << chooser.ListBox1->item(row)->text();
        // In this mode the chooser's area and test switches are expected hidden, and its list is
        // expected at width 453.
        switchesHidden = !chooser.Img_Fleksja->isVisible() && !chooser.Label2->isVisible() &&
                         !chooser.btn_Test->isVisible();
        width = chooser.ListBox1->width();
        chooser.ListBox1->setCurrentRow(0);
        QTest::mouseClick(chooser.btn_OK, Qt::LeftButton);
    });
    QTest::mouseClick(book().Button1, Qt::LeftButton);
    EXPECT_EQ(rows, (QStringList{"Pisownia nie", "Test z fleksji"}));
    EXPECT_TRUE(switchesHidden);
    EXPECT_EQ(width, 453);
    EXPECT_FALSE(chooser.isVisible());
    ASSERT_NE(program.ActiveExerciseForm(), nullptr);
    EXPECT_TRUE(program.ActiveExerciseForm()->isVisible())
        << test.messages.shown.join('\n').toStdString();
    EXPECT_TRUE(book().isVisible());
}

TEST_F(Handbook, StartPageListsEveryTestButLiteratureZero) {
    OpenFromRoom();
    std::vector<std::string> names;
    // PageExercises holds catalogue entry numbers. The start page lists its own entry first, then
    // every test except lit0, and it sets the area to All.
    for (const int entry : book().PageExercises())
        names.push_back(program.Catalogue().Entry(entry).EntryName);
    EXPECT_EQ(names, (std::vector<std::string>{"inne_F", "fl_F", "fo_FO"}));
    EXPECT_EQ(book().Area(), HandbookArea::All);
}

TEST_F(Handbook, WsteczToAGrammarPageShowsItInTheGrammarScreen) {
    OpenFromRoom();
    Follow("Fleksja.htm");
    // The viewer cannot show a grammar page from the handbook folder; the history keeps it.
    book().History().Follow("G_akc.htm");
    // The history now holds start, Fleksja, G_akc.htm and Rzecz.htm, with Current at 4 and Rzecz
    // as the page in use.
    book().History().Follow("Rzecz.htm");
    TSGramForm& grammar = program.SGramForm();
    QString grammarText;
    bool nextShown = false;
    const WhenShown look(grammar, [&] {
        grammarText = grammar.FrameViewer1->toPlainText();
        nextShown = grammar.btn_next->isVisible();
        // On to the handbook page after it: the handbook shows it and the screen goes.
        QTest::mouseClick(grammar.btn_next, Qt::LeftButton);
    });
    // Back lands on entry 3, the grammar page, which the grammar screen shows. Its btn_next moves
    // on to entry 4, so afterwards the handbook shows Rzecz again and Current is back to 4.
    QTest::mouseClick(book().btn_back, Qt::LeftButton);
    EXPECT_EQ(grammarText, "Akcent") << test.messages.shown.join('\n').toStdString();
    EXPECT_TRUE(nextShown);
    EXPECT_FALSE(grammar.isVisible());
    EXPECT_EQ(Shown(), "Rzeczownik");
    EXPECT_EQ(book().History().Current(), 4);
}

} // namespace

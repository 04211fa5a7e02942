/*
 * Runs the essay chooser, the essay screen and the page screen it opens for biographies over a
 * temporary content tree, then walks the whole program from the main room to an essay and back.
 * The fixture's essays, page and multimedia lists, pupil and random source are shared by the
 * screens. A test can therefore rewrite the essays with List, script the draws and read the lists
 * the screens changed. The timer is never waited for: Tick calls its handler directly, and the
 * recording narrators catch every comment started.
 */
#include "app/Program.h"
#include "controls/SKDrawList2.h"
#include "controls/TransparentButton.h"
#include "htmlview/PageViewer.h"
#include "navigation/Attachments.h"
#include "navigation/FrmMain.h"
#include "navigation/ReferenceLists.h"
#include "platform/Codec.h"
#include "reference/FrmUniversal2.h"
#include "reference/FrmWybierzWyp.h"
#include "reference/FrmWypracowania.h"
#include "shell/FrmPodklad.h"
#include "support/RecordingNarrators.h"
#include "support/TempTree.h"
#include "support/TestKit.h"
#include "support/TestProgram.h"
#include "support/WhenShown.h"
#include "users/Pupil.h"
#include "users/ScriptedRandom.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Lets googletest print QString values as quoted text in failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Writes a UTF-8 literal as Windows-1250 bytes, the index's code page.
std::string Cp(const char* utf8) {
    return ToCp1250(QString::fromUtf8(utf8));
}

// Biographies in index order are Mickiewicz then Prus, so Prus is the second biography page and
// has the one multimedia page, Flalka.
const std::vector<std::string> Index{
    "G_rzecz = rzeczownik = = =",
    Cp("B_mickiewicz = Adam Mickiewicz = = ="),
    Cp("B_prus = Bolesław Prus = Flalka, = ="),
};

// Each file below the prefix is written empty through the tree first, then overwritten with an 8x8
// yellow bitmap by QImage::save, which makes no folders of its own.
void WritePictures(const TempTree& tree, const std::string& below,
                   std::initializer_list<const char*> files) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    for (const char* file : files) {
        const std::string path = below + file;
        tree.write(path, "");
        picture.save(QString::fromStdString((tree.path() / path).string()), "BMP");
    }
}

// The body holds only text, so the viewer's plain text equals it exactly, and the tests compare
// that against page names.
void WritePage(const TempTree& tree, const std::string& path, const char* text) {
    tree.write(path, std::string("<html><body>") + text + "</body></html>");
}

// The one essay screen's timer ticking, as it would after its interval while it runs.
void Tick(TWypracowaniaForm& screen) {
    if (screen.Timer1->isActive())
        screen.Timer1Timer();
}

// The two essay screens over a content tree of their own, with the draws scripted and the
// narrators listened to.
struct EssayScreens : ::testing::Test {
    TempTree tree;
    TestKit test;
    TPodkladForm stage{test};
    std::vector<EssayListRow> essays;
    DictionaryPageList pages;
    MultimediaList multimedia;
    Pupil pupil;
    ScriptedRandom random;
    RecordingNarrators narrators;
    QList<QPixmap> icons;
    TS_Universal2Form pageScreen{test.kit, Index, pages, multimedia, &stage};
    TWypracowaniaForm essayScreen{
        test.kit, EssayData{essays, Index, pages, multimedia, pupil, random}, pageScreen, &stage};
    TWybierzWypForm chooser{test.kit, essays, icons, essayScreen, &stage};

    void SetUp() override {
        WritePictures(tree, "Back/", {"WybWyp.bmp", "Wyprac.bmp", "Slownik4.bmp"});
        for (const char* page : {"pokoj", "Pan_Tadeusz", "lalka"})
            WritePage(tree, std::string("S_wypr/") + page + ".htm", page);
        WritePage(tree, "s_biog/B_mickiewicz.htm", "Adam Mickiewicz");
        WritePage(tree, "s_biog/B_prus.htm",
                  "Boles\xB3"
                  "aw Prus");
        test.paths.SetContentRoot(QString::fromStdString(tree.path().string()));
        // Comments started by the screens land in narrators. TearDown sets the launcher back to
        // null because narrators, declared later, is destroyed before test, which holds the
        // services.
        test.services.SetNarratorLauncher(&narrators);
        stage.resize(800, 600);
        stage.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
    }
    void TearDown() override { test.services.SetNarratorLauncher(nullptr); }

    // Essays by page name; each with a title and a description from its page name.
    void List(std::vector<std::pair<const char*, const char*>> pagesAndWriters) {
        essays.clear();
        for (const auto& [page, writer] : pagesAndWriters)
            essays.push_back(
                {page, std::string("Tytu\xB3 ") + page, std::string("Opis ") + page, writer});
    }
    QString Shown() const { return essayScreen.FrameViewer1->toPlainText(); }
};

// steps holds the essay opened from the chooser, then each step to take; "from 2 back to 1" opens
// 2 and steps -1. The biography button follows the essay on show: pokoj has no writer, while
// Pan_Tadeusz and lalka each have one.
TEST_F(EssayScreens, ShowTheButtonsEachEssayAllows) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> essays;
        std::vector<int> steps; // the first opens from the chooser, the rest step
        int number;
        bool back;
        bool next;
        const char* backHint;
        const char* nextHint;
        bool biography;
    } cases[] = {
        {"one essay", {{"pokoj", ""}}, {1}, 1, false, false, "", "", false},
        {"from 2 back to 1",
         {{"pokoj", ""}, {"Pan_Tadeusz", "B_mickiewicz"}},
         {2, -1},
         1,
         false,
         true,
         "",
         "Tytuł Pan_Tadeusz",
         false},
        {"the middle of three by its writer",
         {{"pokoj", ""}, {"Pan_Tadeusz", "B_mickiewicz"}, {"lalka", "B_prus"}},
         {1, 1},
         2,
         true,
         true,
         "Tytuł pokoj",
         "Tytuł lalka",
         true},
        {"the last of three",
         {{"pokoj", ""}, {"Pan_Tadeusz", "B_mickiewicz"}, {"lalka", "B_prus"}},
         {3},
         3,
         true,
         false,
         "Tytuł Pan_Tadeusz",
         "",
         true},
    };
    for (const auto& c : cases) {
        List(c.essays);
        ASSERT_TRUE(essayScreen.OpenEssay(c.steps.front(), true)) << c.name;
        for (std::size_t step = 1; step < c.steps.size(); ++step)
            essayScreen.Step(c.steps[step]);
        EXPECT_EQ(essayScreen.EssayNumber(), c.number) << c.name;
        // Each page shows its own name, which ties the number to the page on show.
        EXPECT_EQ(Shown(), FromCp1250(essays[static_cast<std::size_t>(c.number - 1)].Page))
            << c.name;
        EXPECT_EQ(essayScreen.btn_back->isVisible(), c.back) << c.name;
        EXPECT_EQ(essayScreen.btn_next->isVisible(), c.next) << c.name;
        if (c.back) {
            EXPECT_EQ(essayScreen.btn_back->toolTip(), QString::fromUtf8(c.backHint)) << c.name;
        }
        if (c.next) {
            EXPECT_EQ(essayScreen.btn_next->toolTip(), QString::fromUtf8(c.nextHint)) << c.name;
        }
        EXPECT_EQ(essayScreen.btn_Biogr->isVisible(), c.biography) << c.name;
        // Closing between cases lets the next case open its list afresh.
        essayScreen.btn_KoniecClick();
    }
    EXPECT_TRUE(test.messages.shown.isEmpty())
        << test.messages.shown.join(QLatin1Char('\n')).toStdString();
}

// Left on the first essay and Right on the last, where no button shows, leave the number as it is.
TEST_F(EssayScreens, TheArrowKeysStepOnlyWhereAButtonShows) {
    List({{"pokoj", ""}, {"Pan_Tadeusz", ""}});
    ASSERT_TRUE(essayScreen.OpenEssay(1, true));
    QTest::keyClick(essayScreen.FrameViewer1, Qt::Key_Left);
    EXPECT_EQ(essayScreen.EssayNumber(), 1);
    QTest::keyClick(essayScreen.FrameViewer1, Qt::Key_Right);
    EXPECT_EQ(essayScreen.EssayNumber(), 2);
    EXPECT_EQ(Shown(), QStringLiteral("Pan_Tadeusz"));
    QTest::keyClick(essayScreen.FrameViewer1, Qt::Key_Right);
    EXPECT_EQ(essayScreen.EssayNumber(), 2);
    QTest::keyClick(essayScreen.FrameViewer1, Qt::Key_Left);
    EXPECT_EQ(Shown(), QStringLiteral("pokoj"));
}

// brak has no page file, so stepping to it reports one missing file and changes nothing else. The
// buttons still fit pokoj: no writer button even though brak names B_prus, and Next still hints
// brak's title. Opened directly, brak is refused and the screen stays hidden.
TEST_F(EssayScreens, AMissingEssayIsReportedAndThePageOnShowStays) {
    List({{"pokoj", ""}, {"brak", "B_prus"}, {"lalka", ""}});
    ASSERT_TRUE(essayScreen.OpenEssay(1, true));
    QTest::mouseClick(essayScreen.btn_next, Qt::LeftButton);
    ASSERT_EQ(test.messages.shown.size(), 1);
    EXPECT_TRUE(test.messages.shown.front().startsWith(QStringLiteral("Can't locate file: ")));
    EXPECT_EQ(Shown(), QStringLiteral("pokoj"));
    // The buttons still belong to the essay on show.
    EXPECT_EQ(essayScreen.EssayNumber(), 1);
    EXPECT_FALSE(essayScreen.btn_back->isVisible());
    EXPECT_FALSE(essayScreen.btn_Biogr->isVisible());
    EXPECT_EQ(essayScreen.btn_next->toolTip(), QString::fromUtf8("Tytuł brak"));
    // Chosen in the chooser, it does not come up at all.
    essayScreen.btn_KoniecClick();
    EXPECT_FALSE(essayScreen.OpenEssay(2, true));
    EXPECT_FALSE(essayScreen.isVisible());
}

// Opening starts a 70000 ms timer. The biography button opens the page screen modally on Prus,
// second among the biographies, with Mickiewicz as the one before and Flalka behind the multimedia
// button, and it stops the timer. Stepping to the unknown B_nieznany keeps Prus's place, 2.
TEST_F(EssayScreens, BiographiesShowTheEssaysWriterAndSilenceRavozore) {
    List({{"lalka", "B_prus"}, {"Pan_Tadeusz", "B_nieznany"}});
    ASSERT_TRUE(essayScreen.OpenEssay(1, true));
    EXPECT_TRUE(essayScreen.Timer1->isActive());
    EXPECT_EQ(essayScreen.Timer1->interval(), 70000);
    bool shown = false;
    WhenShown whenShown(pageScreen, [&] {
        shown = true;
        EXPECT_TRUE(pageScreen.IsModal());
        EXPECT_EQ(pageScreen.FrameViewer1->toPlainText(), QStringLiteral("Bolesław Prus"));
        EXPECT_EQ(pageScreen.btn_Left->toolTip(), QStringLiteral("Adam Mickiewicz"));
        EXPECT_TRUE(pageScreen.btn_Multimedia->isVisible());
        pageScreen.close();
    });
    QTest::mouseClick(essayScreen.btn_Biogr, Qt::LeftButton);
    EXPECT_TRUE(shown);
    // Off for the rest of this visit, stepping included: no draw, no comment.
    EXPECT_FALSE(essayScreen.Timer1->isActive());
    Tick(essayScreen);
    // An unknown writer keeps the writer shown last.
    essayScreen.Step(1);
    EXPECT_TRUE(essayScreen.btn_Biogr->isVisible());
    EXPECT_EQ(pages.Current, 2);
    Tick(essayScreen);
    EXPECT_TRUE(narrators.started.empty());
    // Shown again, the screen listens for the time again.
    essayScreen.btn_KoniecClick();
    // A fresh opening starts the timer again. Draws of 9 and 9 give M_W_D01, the comment the model
    // gives when the pupil is not a man.
    ASSERT_TRUE(essayScreen.OpenEssay(1, false));
    EXPECT_TRUE(essayScreen.Timer1->isActive());
    random.Script({9, 9});
    Tick(essayScreen);
    EXPECT_EQ(narrators.comments(), std::vector<std::string>{"M_W_D01"});
}

TEST_F(EssayScreens, RavozoreSpeaksOncePerChoiceInTheChooser) {
    List({{"pokoj", ""}, {"lalka", ""}});
    chooser.Open();
    ASSERT_TRUE(chooser.isVisible());
    // The first row's description shows in Label1 as the chooser opens; the pupil becomes a man
    // before OK, so the comment is the boy's.
    EXPECT_EQ(chooser.Label1->text(), QStringLiteral("Opis pokoj"));
    pupil.UserSex = "man";

    QTest::mouseClick(chooser.btn_OK, Qt::LeftButton);
    ASSERT_TRUE(essayScreen.isVisible());
    random.Script({2}); // a quiet tick
    Tick(essayScreen);
    // 6 then 8 speaks, with a second draw above 5, so a boy gets M_W_C01.
    random.Script({6, 8});
    Tick(essayScreen);
    Tick(essayScreen); // spoken: no more draws
    EXPECT_TRUE(random.Exhausted());
    EXPECT_EQ(narrators.comments(), std::vector<std::string>{"M_W_C01"});
    ASSERT_EQ(narrators.started.size(), 1u);
    EXPECT_EQ(narrators.started.front().narrator, 'M');
    // Koniec stops the timer and brings the chooser back.
    QTest::mouseClick(essayScreen.btn_Koniec, Qt::LeftButton);
    EXPECT_FALSE(essayScreen.Timer1->isActive());
    ASSERT_TRUE(chooser.isVisible());

    // Enter opens the essay but leaves the comment as heard.
    chooser.ListBox1->setCurrentRow(1);
    QTest::keyClick(chooser.ListBox1, Qt::Key_Return);
    ASSERT_TRUE(essayScreen.isVisible());
    EXPECT_EQ(Shown(), QStringLiteral("lalka"));
    EXPECT_TRUE(essayScreen.CommentGiven());
    // Nothing is scripted, so this tick relies on the given comment drawing nothing.
    Tick(essayScreen);
    essayScreen.btn_KoniecClick();

    // A double click chooses afresh: a click, then the second press as a double click, as the
    // window system delivers it.
    const QPoint first = chooser.ListBox1->visualItemRect(chooser.ListBox1->item(0)).center();
    QTest::mouseClick(chooser.ListBox1->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(chooser.ListBox1->viewport(), Qt::LeftButton, {}, first);
    ASSERT_TRUE(essayScreen.isVisible());
    EXPECT_FALSE(essayScreen.CommentGiven());
    // The double click rearmed the comment, and 10 then 3 speaks M_W_O01 since the second draw is
    // 5 or less.
    random.Script({10, 3});
    Tick(essayScreen);
    EXPECT_EQ(narrators.comments(), (std::vector<std::string>{"M_W_C01", "M_W_O01"}));
    EXPECT_TRUE(random.Exhausted());
}

TEST_F(EssayScreens, ALongTitleShowsWholeInTheRowsHint) {
    const QFontMetrics metrics(chooser.ListBox1->font());
    // The hint threshold is the list's width less 40. fits is Opis plus as many o as that room
    // takes, and wider has one o more while staying narrower than the list itself. Only wider gets
    // its title as a hint, and a row past the end gets none.
    const int room = chooser.ListBox1->width() - 40;
    // The longest run of letters that fits the room, and one letter more.
    std::string fits = "Opis";
    while (metrics.horizontalAdvance(QString::fromStdString(fits + "o")) <= room)
        fits += "o";
    const std::string wider = fits + "o";
    ASSERT_LT(metrics.horizontalAdvance(QString::fromStdString(wider)), chooser.ListBox1->width());
    essays = {{"a", "Opis pokoju", "", ""}, {"b", fits, "", ""}, {"c", wider, "", ""}};
    chooser.Open();
    const struct {
        const char* name;
        int row;
        QString hint;
    } cases[] = {
        {"short title", 0, QString()},
        {"as wide as the room", 1, QString()},
        {"one letter wider, still inside the list", 2, QString::fromStdString(wider)},
        {"no row", 5, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooser.RowHint(c.row), c.hint) << c.name;
}

// From the main room: the chooser beside the room, an essay above it, and back.
TEST(EssayWalk, FromTheRoomToAnEssayAndBack) {
    TestProgram test;
    Program& program = test.program;
    const TempTree& tree = test.installation.tree();
    // The installation holds both indexes under Zelmora and the content under CD. Each essay line
    // is page, title, description and writer between " = " signs.
    tree.write("Zelmora/_W_1.txt", "pokoj = Opis mojego pokoju = Opis miejsca = =\r\n"
                                   "lalka = <Lalka> = Charakterystyka = B_prus =\r\n");
    tree.write("Zelmora/_Wszyst.txt", "B_prus = Boles\xB3"
                                      "aw Prus = = =\r\n");
    WritePictures(tree, "CD/Back/", {"WybWyp.bmp", "Wyprac.bmp"});
    WritePage(tree, "CD/S_wypr/pokoj.htm", "Pokoj");
    WritePage(tree, "CD/S_wypr/lalka.htm", "Lalka");
    ASSERT_TRUE(test.CreateAndStart());
    program.EnterMainRoom();

    // The main room's essay button opens the chooser, not modally. IdleArmed is false while the
    // chooser is up and true again after Escape returns to the main room.
    QTest::mouseClick(program.MainForm().TB_Wyprac, Qt::LeftButton);
    TWybierzWypForm& chooser = program.WybierzWypForm();
    ASSERT_TRUE(chooser.isVisible());
    EXPECT_FALSE(chooser.IsModal());
    EXPECT_FALSE(program.Services().IdleArmed());
    ASSERT_EQ(chooser.ListBox1->count(), 2);
    // The title written <Lalka> is listed with Polish quotation marks.
    EXPECT_EQ(chooser.ListBox1->item(1)->text(), QStringLiteral("„Lalka”"));
    EXPECT_EQ(chooser.Label1->text(), QStringLiteral("Opis miejsca"));

    QTest::mouseClick(chooser.ListBox1->viewport(), Qt::LeftButton, {},
                      chooser.ListBox1->visualItemRect(chooser.ListBox1->item(1)).center());
    // Clicking a row puts that row's description in Label1.
    EXPECT_EQ(chooser.Label1->text(), QStringLiteral("Charakterystyka"));
    QTest::mouseClick(chooser.btn_OK, Qt::LeftButton);
    TWypracowaniaForm& essay = program.WypracowaniaForm();
    ASSERT_TRUE(essay.isVisible());
    EXPECT_EQ(essay.FrameViewer1->toPlainText(), QStringLiteral("Lalka"));
    // Back hints the previous essay's title, and lalka's writer B_prus, present in the dictionary
    // index, brings the biography button.
    EXPECT_EQ(essay.btn_back->toolTip(), QStringLiteral("Opis mojego pokoju"));
    EXPECT_TRUE(essay.btn_Biogr->isVisible());

    QTest::mouseClick(essay.btn_Koniec, Qt::LeftButton);
    EXPECT_FALSE(essay.isVisible());
    EXPECT_TRUE(chooser.isVisible());
    QTest::keyClick(chooser.ListBox1, Qt::Key_Escape);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_TRUE(program.MainForm().isVisible());
    EXPECT_TRUE(program.Services().IdleArmed());
    EXPECT_TRUE(test.messages.shown.isEmpty())
        << test.messages.shown.join(QLatin1Char('\n')).toStdString();
    program.EndProgram();
}

} // namespace

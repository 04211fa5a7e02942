/*
 * Drives the Qt drag-and-drop exercise screen through a whole test program. SetUp installs two
 * listing entries that share one descriptor, one with fixed headings and one with typed headings,
 * and starts the first. The helpers find an item label by its text and drag it with real mouse
 * events in two moves. They also read the label's placed column, or compare its geometry with its
 * home, from the exercise model behind the screen. The tests cover layout, dropping, Escape during
 * a drag, checking, giving up, and typing headings before any drag.
 */
#include "controls/TransparentButton.h"
#include "exercises/dragdrop/FrmCw_DragDrop.h"
#include "exercises/dragdrop/FrmNajpNagl.h"
#include "support/ExerciseStart.h"
#include "support/TypedKeys.h"
#include "support/WhenShown.h"
#include "users/FrmPodsumowanie.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Two columns "rz" and "ż", 120 wide, a heading row and two body rows 24 high, the table's
// corner at the descriptor's work area (60, 120): column 1 takes drops from x 59 to 179,
// column 2 from 179 to 299, both from y 120 to 192. The pool wraps from (40, 300).
std::string DdrFile(int typeHeadings) {
    // Naglowki wpis is 0 for rz_F and 1 for pisz_F. With 1 the pupil types the headings before
    // dragging.
    return "Kolumny:2\r\nWiersz:3\r\nWysokos:24\r\nSzerokos:120\r\nNaglowki wpis:" +
           std::to_string(typeHeadings) +
           "\r\nrz\r\n\xbf\r\nUklad:  0\r\nLewo: 40\r\nGora: 300\r\nSzerokos:500\r\n"
           "Liczba wyr:4\r\nrzeka,1\r\nmorze,1\r\n\xbf"
           "aba,2\r\nmo\xbf"
           "e,2\r\n";
}

// The Ramka size of 240 by 72 matches two 120-pixel columns and three 24-pixel rows.
const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Posortuj wyrazy.\r\n"
                               "Ramka:60,120,240,72\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Nieuzywany\r\n"
                               "Dobre rady: 0\r\n"
                               "R: DragDrop\r\n";

// Column1 and Column2 are the middles of the columns' drop ranges, at y 160 in the body rows.
// Column1Heading's y of 125 lies in the heading row, 120 to 144.
const QPoint Column1(120, 160);
const QPoint Column2(240, 160);
const QPoint Column1Heading(120, 125);

struct DragDropFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TCW_DragDropForm* screen = nullptr;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/_Spis.txt", "rz_F =Rz czy \xbf=x=(nie)= =2=\r\n"
                                        "pisz_F =Wpisz nag\xb3\xf3wki=x=(nie)= =2=\r\n");
        tree.write("Zelmora/1_FL/rz_F.fcs", Descriptor);
        tree.write("Zelmora/1_FL/rz_F.ddr", DdrFile(0));
        tree.write("Zelmora/1_FL/pisz_F.fcs", Descriptor);
        tree.write("Zelmora/1_FL/pisz_F.ddr", DdrFile(1));
        WritePlainBackground(tree, "1_FL");
        // The start asks for 1_fl and RZ_F while the files use 1_FL and rz_F, and it is still
        // expected to succeed.
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_fl\\RZ_F.fcs")));
        screen = static_cast<TCW_DragDropForm*>(program.ExerciseForm(2));
    }

    void TearDown() override { program.EndProgram(); }

    void startTypedHeadings() {
        // Set to the second listing entry, pisz_F, which is the exercise started next.
        program.Running().CurrentEntry = 2;
        ASSERT_TRUE(program.StartExercise(QStringLiteral("\\1_FL\\pisz_F.fcs")));
    }

    DraggedLabel* item(const char* utf8) const {
        // Screen items are numbered from 1. Tag() - 1 gives the model's 0-based index, as
        // placedColumn and atHome use.
        for (int k = 1; k <= screen->Exercise()->ItemCount(); ++k) {
            if (screen->Item(k)->text() == QString::fromUtf8(utf8))
                return screen->Item(k);
        }
        ADD_FAILURE() << "no item " << utf8;
        // Returns the first item after recording the failure, so the test goes on without a null
        // pointer.
        return screen->Item(1);
    }

    // Presses the item in its middle, moves it in two steps and lets go over `target` of the
    // screen, with the mouse as a pupil moves it.
    void drag(DraggedLabel* label, QPoint target) {
        const QPoint grip = label->rect().center();
        const QPoint start = label->mapTo(screen, grip);
        QTest::mousePress(label, Qt::LeftButton, {}, grip);
        // QTest takes points in the label's own frame, so each screen point is mapped. The move
        // stops at the midpoint of start and target before the target itself.
        QTest::mouseMove(label, label->mapFrom(screen, (start + target) / 2));
        QTest::mouseMove(label, label->mapFrom(screen, target));
        QTest::mouseRelease(label, Qt::LeftButton, {}, label->mapFrom(screen, target));
    }

    int placedColumn(DraggedLabel* label) const {
        return screen->Exercise()->PlacedColumn(label->Tag() - 1);
    }
    bool atHome(DraggedLabel* label) const {
        const ScreenRect home = screen->Exercise()->Home(label->Tag() - 1);
        // An item at home has exactly the model's home rectangle, size included.
        return label->geometry() == QRect(home.Left, home.Top, home.Width, home.Height);
    }
};

TEST_F(DragDropFixture, ShowsTheTableTheHeadingsAndThePool) {
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(program.Running().KindNumber, 2);
    EXPECT_TRUE(screen->btn_sprawdz->isVisible());
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_EQ(screen->Heading(1)->text(), QStringLiteral("rz"));
    EXPECT_EQ(screen->Heading(2)->text(), QString::fromUtf8("ż"));
    // Heading 2 sits one pixel right of the column line at 60 + 120 = 180 and one pixel below the
    // top, at 121.
    EXPECT_EQ(screen->Heading(2)->geometry().topLeft(), QPoint(180, 121));
    for (const char* word : {"rzeka", "morze", "żaba", "może"}) {
        DraggedLabel* label = item(word);
        EXPECT_TRUE(label->isVisible()) << word;
        EXPECT_TRUE(atHome(label)) << word;
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        // Each label is exactly as wide as its text.
        EXPECT_EQ(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
    }
    // The table is drawn over the background: the heading row's thick line under column 1.
    const QImage shot = screen->grab().toImage();
    // y 144 is 120 + 24, the line under the heading row. y 160 lies inside body row 1, where no
    // line is drawn.
    EXPECT_EQ(shot.pixelColor(100, 144), QColor(Qt::black));
    EXPECT_NE(shot.pixelColor(100, 160), QColor(Qt::black));
}

TEST_F(DragDropFixture, TheItemFollowsThePointerAndLandsWhereItIsDropped) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, QPoint>> before;
        const char* word;
        QPoint target;
        int column; // 0: back home
    } cases[] = {
        {"into its column", {}, "rzeka", Column1, 1},
        {"onto the column's heading", {}, "rzeka", Column1Heading, 1},
        {"onto a full column", {{"rzeka", Column1}, {"morze", Column1}}, "żaba", Column1, 0},
        {"beside the table", {}, "rzeka", QPoint(400, 160), 0},
        {"outside the screen", {}, "rzeka", QPoint(700, -40), 0},
        {"out of a column back to the pool", {{"rzeka", Column1}}, "rzeka", QPoint(400, 420), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The exercise is started again for each case, before that case's drags.
        ASSERT_TRUE(program.StartExercise(QStringLiteral("\\1_FL\\rz_F.fcs")));
        for (const auto& [word, point] : c.before)
            drag(item(word), point);
        DraggedLabel* label = item(c.word);
        drag(label, c.target);
        EXPECT_FALSE(label->Dragging());
        EXPECT_EQ(placedColumn(label), c.column);
        if (c.column == 0) {
            EXPECT_TRUE(atHome(label));
        } else {
            // Row 1's centre is 120 + 24 + 12 = 156. Column 1's centre is 59 + 60 = 119, from its
            // drop range of 59 to 179.
            EXPECT_NEAR(label->geometry().center().y(), 120 + 24 + 12, 1);
            EXPECT_NEAR(label->geometry().center().x(), 59 + 60, 1);
        }
    }
}

TEST_F(DragDropFixture, DraggingAnItemOutFreesItsCellForTheNext) {
    drag(item("rzeka"), Column1);
    drag(item("morze"), Column1);
    drag(item("rzeka"), Column2);
    EXPECT_EQ(placedColumn(item("rzeka")), 2);
    drag(item("żaba"), Column1);
    EXPECT_EQ(placedColumn(item("żaba")), 1);
    // Żaba takes row 1, the cell rzeka left, not the row under morze.
    EXPECT_NEAR(item("żaba")->geometry().center().y(), 120 + 24 + 12, 1);
}

TEST_F(DragDropFixture, EscapeDuringADragSendsTheItemHome) {
    DraggedLabel* label = item("rzeka");
    drag(label, Column1);
    const QPoint grip = label->rect().center();
    QTest::mousePress(label, Qt::LeftButton, {}, grip);
    QTest::mouseMove(label, label->mapFrom(screen, QPoint(400, 200)));
    ASSERT_TRUE(label->Dragging());
    // While dragged, the label is centred on the pointer, so its top-left is half its size up and
    // left of (400, 200).
    EXPECT_EQ(label->pos(), QPoint(400 - label->width() / 2, 200 - label->height() / 2));
    QTest::keyClick(label, Qt::Key_Escape);
    EXPECT_FALSE(label->Dragging());
    EXPECT_EQ(placedColumn(label), 0);
    EXPECT_TRUE(atHome(label));
    // The release that follows finds no drag to end.
    QTest::mouseRelease(label, Qt::LeftButton, {}, label->mapFrom(screen, Column1));
    EXPECT_EQ(placedColumn(label), 0);
}

TEST_F(DragDropFixture, TheCheckSendsOnlyTheWrongItemBackAndThenSolves) {
    drag(item("rzeka"), Column1);
    drag(item("żaba"), Column1); // wrong
    drag(item("może"), Column2);
    // Calling clicked() emits the button's signal directly, counting one attempt.
    screen->btn_sprawdz->clicked();
    EXPECT_EQ(screen->Attempts, 1);
    EXPECT_FALSE(screen->Finished);
    EXPECT_EQ(placedColumn(item("rzeka")), 1);
    EXPECT_EQ(placedColumn(item("może")), 2);
    EXPECT_EQ(placedColumn(item("żaba")), 0);
    EXPECT_TRUE(atHome(item("żaba")));
    // Morze was never dragged and is still at home.
    EXPECT_TRUE(atHome(item("morze")));

    drag(item("żaba"), Column2);
    drag(item("morze"), Column1);
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_TRUE(program.PodsumowanieForm().isVisible());
    // A finished exercise shows the arrow cursor instead of the pointing hand, and a drag no
    // longer moves an item.
    EXPECT_EQ(item("rzeka")->cursor().shape(), Qt::ArrowCursor);
    // Finished: the items stay put.
    drag(item("rzeka"), QPoint(400, 420));
    EXPECT_EQ(placedColumn(item("rzeka")), 1);
}

TEST_F(DragDropFixture, AGivenUpExerciseShowsEveryItemInItsColumn) {
    // Three checks with nothing placed bring up the summary. Pressing its O.K. then puts every
    // item in its column.
    for (int check = 0; check < 3; ++check)
        screen->btn_sprawdz->clicked();
    TPodsumowanieForm& summary = program.PodsumowanieForm();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(summary.Tag, 2);
    QTest::mouseClick(summary.btn_OK_True, Qt::LeftButton);
    for (const char* word : {"rzeka", "morze"})
        EXPECT_EQ(placedColumn(item(word)), 1) << word;
    for (const char* word : {"żaba", "może"})
        EXPECT_EQ(placedColumn(item(word)), 2) << word;
}

TEST_F(DragDropFixture, HeadingsAreTypedFirstAndTheDragWaitsForThem) {
    startTypedHeadings();
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    ASSERT_TRUE(screen->Edit1->isVisible());
    // The box sits 3 pixels inside the corner of column 1's heading cell at (60, 120).
    EXPECT_EQ(screen->Edit1->geometry().topLeft(), QPoint(63, 123));
    EXPECT_FALSE(screen->Heading(1)->isVisible());

    // A drag before the headings brings up the notice; its O.K. closes it, the item stays.
    bool noticeShown = false;
    // WhenShown runs this handler when the notice appears, and pressing its button lets the drag
    // below finish.
    WhenShown answer(screen->NajpNagl(), [&] {
        noticeShown = true;
        EXPECT_EQ(screen->NajpNagl().Label1->text(),
                  QString::fromUtf8("Najpierw wpisz nagłówki kolumn"));
        screen->NajpNagl().btn_tak->clicked();
    });
    drag(item("rzeka"), Column1);
    EXPECT_TRUE(noticeShown);
    EXPECT_FALSE(screen->NajpNagl().isVisible());
    EXPECT_EQ(placedColumn(item("rzeka")), 0);
    EXPECT_TRUE(atHome(item("rzeka")));

    // "ż" first, into column 1; "rz" in lower case… as typed, with Tab: not taken, the box
    // moves on; then with Enter.
    TypeKeyByKey(screen->Edit1, QString::fromUtf8("ż"));
    QTest::keyClick(screen->Edit1, Qt::Key_Return);
    EXPECT_EQ(screen->Heading(1)->text(), QString::fromUtf8("ż"));
    EXPECT_EQ(screen->Edit1->text(), QString());
    // Column 1 now has its heading, so the box moves to column 2's cell at 60 + 120 + 3.
    EXPECT_EQ(screen->Edit1->x(), 60 + 120 + 3);
    TypeKeyByKey(screen->Edit1, QStringLiteral("RZ"));
    QTest::keyClick(screen->Edit1, Qt::Key_Tab);
    EXPECT_TRUE(screen->Edit1->isVisible());
    EXPECT_FALSE(screen->Heading(2)->isVisible());
    EXPECT_EQ(screen->Edit1->x(), 60 + 120 + 3) << "the only column left";
    // With Enter, the leading blank and the upper case are accepted as "rz".
    TypeKeyByKey(screen->Edit1, QStringLiteral(" RZ"));
    QTest::keyClick(screen->Edit1, Qt::Key_Return);
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_EQ(screen->Heading(2)->text(), QStringLiteral("rz"));
    EXPECT_TRUE(screen->btn_sprawdz->isVisible());

    // The headings stand in the order 2, 1: the "rz" words belong to column 2 now.
    drag(item("rzeka"), Column2);
    drag(item("morze"), Column2);
    drag(item("żaba"), Column1);
    drag(item("może"), Column1);
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
}

} // namespace

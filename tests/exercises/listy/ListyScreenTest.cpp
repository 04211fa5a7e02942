/*
 * Runs the Listy exercise screen end to end inside a test program. The fixture writes an index
 * entry, two exercise descriptors with their table files and the pictures the screen draws, then
 * starts the first exercise and keeps its form. Tests click cells to open the drop-down panel,
 * click its entries to choose and press the check button. They then read back cell texts, colours,
 * the model's choices, the summary form and the results. The two exercises differ only in the
 * frame top passed to Descriptor, 150 or 440, which moves the table and decides whether the panel
 * opens downward or upward.
 */
#include "controls/DropDownCell.h"
#include "controls/FreshOnMouse.h"
#include "controls/TransparentButton.h"
#include "exercises/listy/FrmCw_Listy.h"
#include "exercises/listy/ListyRegistration.h"
#include "support/ExerciseStart.h"
#include "users/FrmPodsumowanie.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gender and number of two nouns: "kot" m/poj, "książki" ż/mn.
const char* const NounFile = "Ile wierszy2\r\n"
                             "Odstep wierszy6\r\n"
                             "Ile kolumn: 2\r\n"
                             "Tytuly:  rodzaj,liczba,\r\n"
                             "kot*11;ksi\xb9\xbfki*22;\r\n"
                             "Lewa kolumny200\r\n"
                             "Ile mozliwosc3\r\n"
                             "m\xeaski,\xbf"
                             "e\xf1ski,nijaki,\r\n"
                             "Ile mozliwosc2\r\n"
                             "pojedyncza,mnoga,\r\n";

// workTop becomes the work frame's top edge, and the table is placed from it: the first cell's y
// is workTop + spacing 6 − 2, so 154 for the top of 150.
std::string Descriptor(int workTop) {
    return "Polecenie:20,20,500,MS Sans Serif,10,Wybierz rodzaj i liczb\xea.\r\n"
           "Ramka:40," +
           std::to_string(workTop) +
           ",400,300\r\n"
           "Tlo:tlo01\r\n"
           "Obrazki:   aaa\r\n"
           "Nieuzywany\r\n"
           "Dobre rady: 0\r\n"
           "\xc6w:Listy\r\n";
}

// Distinct colours are painted into the face and marker pictures so that pixel checks on a grabbed
// screen can tell which picture lies where.
constexpr QRgb FaceColour = qRgb(255, 250, 200);
constexpr QRgb MarkerColour = qRgb(200, 0, 0);
// Blue marks a pupil's own choice; a cell filled by the solution is shown in black, as the give-up
// test checks.
const QColor Blue(0, 0, 255);

struct ListyFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TCW_ListyForm* screen = nullptr;

    // The index, descriptors and pictures must all be written before StartFirstEntry reads them.
    // The form is then looked up by ListyKindNumber, and the tests keep using this pointer after
    // later StartExercise calls.
    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/_Spis.txt", "rzecz_F =Rodzaj i liczba=x=(x)= =2=\r\n");
        writeExercise("rzecz_F", NounFile, 150);
        writeExercise("nisko_F", NounFile, 440);
        WritePlainBackground(tree, "1_FL");
        WriteContentPicture(tree, "Back", "_PCb_def.bmp", {300, 30}, FaceColour);
        WriteContentPicture(tree, "Back", "_CB_def.bmp", {300, 260}, qRgb(230, 240, 255));
        WriteContentPicture(tree, "Back", "trojkat-01.bmp", {10, 9}, MarkerColour);
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_FL\\rzecz_F.fcs")));
        screen = static_cast<TCW_ListyForm*>(program.ExerciseForm(ListyKindNumber));
    }

    void TearDown() override { program.EndProgram(); }

    void writeExercise(const std::string& name, const std::string& file, int workTop) const {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/1_FL/" + name + ".fcs", Descriptor(workTop));
        tree.write("Zelmora/1_FL/" + name + ".lst", file);
    }

    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Option numbers are 1-based as in the model while Entries is indexed from 0, hence option −
    // 1. The panel must be open after the cell click, or the entry click would land on a hidden
    // widget.
    void pick(int row, int column, int option) {
        click(screen->Cell(row, column));
        ASSERT_TRUE(screen->Panel1->isVisible());
        click(screen->Panel1->Entries[static_cast<std::size_t>(option - 1)]);
    }
    // options[row][column] is the option to pick. The cells are picked row by row, and each pick
    // closes the panel before the next cell is clicked.
    void pickAll(const int (&options)[2][2]) {
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column)
                pick(row, column, options[row][column]);
        }
    }
    // The text colour is read from the label's palette, WindowText role.
    static QColor colour(const QWidget* label) {
        return label->palette().color(QPalette::WindowText);
    }
};

// The file has two columns and two rows, so title 3, row 3 and the cell slot at index 40 exist but
// stay hidden.
TEST_F(ListyFixture, DrawsTheTableWithItsTitlesFacesAndMarkers) {
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->lbl_Tyt[0]->isVisible());
    EXPECT_EQ(screen->lbl_Tyt[1]->text(), QStringLiteral("liczba"));
    EXPECT_FALSE(screen->lbl_Tyt[2]->isVisible());
    // Titles sit 20 pixels above the frame top of 150.
    EXPECT_EQ(screen->lbl_Tyt[0]->y(), 130);
    const TFreshOnMouse* first = screen->Cell(0, 0);
    EXPECT_EQ(first->pos(), QPoint(200, 150 + 6 - 2));
    EXPECT_TRUE(screen->Cell(1, 1)->isVisible());
    EXPECT_FALSE(screen->Cell(2, 0)->isVisible());
    EXPECT_FALSE(screen->Cells[static_cast<std::size_t>(2 * 20)]->isVisible());
    // The second column starts 21 pixels after the first one's widest text.
    EXPECT_EQ(screen->Cell(0, 1)->x(), 200 + screen->lbl_Tyt[0]->width() + 21);
    EXPECT_EQ(first->cursor().shape(), Qt::PointingHandCursor);

    // The grab covers the whole form, so widget positions index it directly. A point 6 pixels left
    // of the cell and 3 down lies inside the face.
    const QImage shot = screen->grab().toImage();
    // The face reaches 8 pixels left of the cell, the marker sits in its lower right corner.
    EXPECT_EQ(shot.pixel(first->x() - 6, first->y() + 3), FaceColour);
    const int faceRight = first->x() + first->width();
    const int faceBottom = first->y() + first->height();
    // faceRight and faceBottom come from the cell widget's extent, and 8 pixels in from both lands
    // inside the 10 × 9 marker picture.
    EXPECT_EQ(shot.pixel(faceRight - 8, faceBottom - 8), MarkerColour);
}

// Opening row 1's cell highlights row 1 until a pick is made. With room below, the panel starts at
// the cell's top, begins 8 pixels left of the cell and ends at the cell's right edge.
TEST_F(ListyFixture, APickShowsTheOptionInBlueAndClosesTheList) {
    click(screen->Cell(1, 0));
    DropDownPanel& panel = *screen->Panel1;
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(screen->HighlightedRow(), 1);
    EXPECT_EQ(panel.y(), screen->Cell(1, 0)->y()); // room below: it opens downward
    EXPECT_EQ(panel.x(), screen->Cell(1, 0)->x() - 8);
    EXPECT_EQ(panel.width(), screen->Cell(1, 0)->width() + 8);
    // The entries show the column's three options and the fourth is hidden; an empty cell gives
    // the panel an empty title.
    EXPECT_EQ(panel.Entries[1]->text(), QString::fromUtf8("żeński"));
    EXPECT_TRUE(panel.Entries[2]->isVisible());
    EXPECT_FALSE(panel.Entries[3]->isVisible());
    EXPECT_TRUE(panel.lbl_Panel_Tyt->text().isEmpty());

    // Picking entry 1 closes the panel, clears the highlight, writes the option text into the cell
    // in blue and records option 2 in the model.
    click(panel.Entries[1]);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(screen->HighlightedRow(), std::nullopt);
    EXPECT_EQ(screen->Cell(1, 0)->text(), QString::fromUtf8("żeński"));
    EXPECT_EQ(colour(screen->Cell(1, 0)), Blue);
    EXPECT_EQ(screen->Exercise()->Chosen(1, 0), 2);

    // The list of the same cell opened again is titled with its current choice; the other
    // column's list has only its own options.
    click(screen->Cell(1, 0));
    EXPECT_EQ(panel.lbl_Panel_Tyt->text(), QString::fromUtf8("żeński"));
    // Column 2's cell reuses the same panel with only two entries, so the third entry from the
    // previous list must now be hidden.
    click(screen->Cell(0, 1));
    EXPECT_FALSE(panel.Entries[2]->isVisible());
    EXPECT_EQ(panel.Entries[1]->text(), QStringLiteral("mnoga"));
}

// With the frame top at 440 the cell is near the lower edge, so the panel grows upward and its
// bottom lines up with the cell's bottom.
TEST_F(ListyFixture, NearTheLowerEdgeTheListOpensUpward) {
    ASSERT_TRUE(program.StartExercise(QStringLiteral("\\1_FL\\nisko_F.fcs")));
    const TFreshOnMouse* cell = screen->Cell(1, 0);
    click(screen->Cell(1, 0));
    ASSERT_TRUE(screen->Panel1->isVisible());
    EXPECT_EQ(screen->Panel1->geometry().bottom(), cell->geometry().bottom());
    EXPECT_LT(screen->Panel1->y(), cell->y());
}

// Each target gets a freshly opened panel on cell (0,0). A move sent to the panel's own title
// keeps it open, while a move to any listed widget, the form itself included, closes it with no
// highlight and leaves the cell empty with choice 0.
TEST_F(ListyFixture, AMouseMoveAwayFromTheListClosesItWithoutAChoice) {
    struct Target {
        const char* name;
        QWidget* widget;
    };
    const Target targets[] = {
        {"another cell", screen->Cell(1, 1)},
        {"the instruction", screen->lbl_Polecenie},
        {"the background", screen},
    };
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        click(screen->Cell(0, 0));
        ASSERT_TRUE(screen->Panel1->isVisible());
        // Over the list itself it stays open.
        QMouseEvent overList(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(screen->Panel1->lbl_Panel_Tyt, &overList);
        ASSERT_TRUE(screen->Panel1->isVisible());

        QMouseEvent away(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target.widget, &away);
        EXPECT_FALSE(screen->Panel1->isVisible());
        EXPECT_EQ(screen->HighlightedRow(), std::nullopt);
        EXPECT_EQ(screen->Exercise()->Chosen(0, 0), 0);
        EXPECT_TRUE(screen->Cell(0, 0)->text().isEmpty());
    }
}

// Row 0 is m/poj, so option 2 in its second column is the only wrong pick. Check empties just that
// cell and counts one attempt without finishing.
TEST_F(ListyFixture, AFailedCheckEmptiesOnlyTheWrongCells) {
    pickAll({{1, 2}, {2, 2}}); // "kot" is singular: one wrong cell
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Finished);
    EXPECT_EQ(screen->Attempts, 1);
    EXPECT_TRUE(screen->Cell(0, 1)->text().isEmpty());
    EXPECT_EQ(screen->Exercise()->Chosen(0, 1), 0);
    EXPECT_EQ(screen->Cell(0, 0)->text(), QString::fromUtf8("męski"));
    EXPECT_EQ(colour(screen->Cell(0, 0)), Blue);
    EXPECT_EQ(screen->Cell(1, 1)->text(), QStringLiteral("mnoga"));
}

// Three failed checks end the exercise: the check button hides, cells lose the pointing cursor,
// and the summary opens tagged with ListyKindNumber and a 0 percent result. After OK the solution
// fills the table, keeping the pupil's right (0,0) in blue and showing solution-filled cells in
// black.
TEST_F(ListyFixture, ThreeWrongChecksGiveUpAndTheSolutionFillsEveryCell) {
    pick(0, 0, 1); // right, and kept through every check
    pick(1, 0, 3); // wrong
    for (int check = 0; check < 3; ++check)
        screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    EXPECT_EQ(screen->Cell(0, 0)->cursor().shape(), Qt::ArrowCursor);

    TPodsumowanieForm& summary = program.PodsumowanieForm();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(summary.Tag, ListyKindNumber);
    EXPECT_EQ(program.Results().Row(1).ResultPercent, 0);
    click(summary.btn_OK_True);
    const char* const expected[2][2] = {{"męski", "pojedyncza"}, {"żeński", "mnoga"}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column)
            EXPECT_EQ(screen->Cell(row, column)->text(), QString::fromUtf8(expected[row][column]));
    }
    EXPECT_EQ(colour(screen->Cell(0, 0)), Blue);
    EXPECT_EQ(colour(screen->Cell(1, 0)), QColor(Qt::black));
    // Once over, the cells open no list.
    click(screen->Cell(0, 1));
    EXPECT_FALSE(screen->Panel1->isVisible());
}

// Success at the first check records 100 percent and 8 points in the first results row, and the
// summary's Tag stays 0, unlike the give-up path.
TEST_F(ListyFixture, RightPicksSolveAtTheFirstCheck) {
    pickAll({{1, 1}, {2, 2}});
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(program.PodsumowanieForm().Tag, 0);
    EXPECT_EQ(program.Results().Row(1).ResultPercent, 100);
    EXPECT_EQ(program.Results().Row(1).ResultPoints[0], 8);
}

// The second exercise is started while a choice is kept and the panel is open. Starting it closes
// the panel, drops the choice and places the first cell from the new frame top of 440.
TEST_F(ListyFixture, ASecondExerciseStartsWithNoChoices) {
    pick(0, 0, 1);
    click(screen->Cell(1, 1));
    ASSERT_TRUE(program.StartExercise(QStringLiteral("\\1_FL\\nisko_F.fcs")));
    EXPECT_FALSE(screen->Panel1->isVisible());
    EXPECT_EQ(screen->Exercise()->Chosen(0, 0), 0);
    EXPECT_TRUE(screen->Cell(0, 0)->text().isEmpty());
    EXPECT_EQ(screen->Cell(0, 0)->y(), 440 + 6 - 2);
}

// A pick is made first so the old state can be checked afterward. Each bad file is written as
// zly_F and refused with exactly one message naming the file, line and limit, or the missing
// picture. The running exercise keeps its two rows and the pupil's choice.
TEST_F(ListyFixture, AFileItCannotShowIsRefusedAndChangesNothing) {
    pick(0, 0, 1);
    std::string rows21 = NounFile;
    rows21.replace(rows21.find("Ile wierszy2"), 12, "Ile wierszy21");
    std::string options10 = NounFile;
    options10.replace(options10.find("Ile mozliwosc2"), 14, "Ile mozliwosc10");
    std::string noFace = Descriptor(150);
    noFace.replace(noFace.find("aaa"), 3, "brak");
    const struct {
        const char* name;
        std::string descriptor;
        std::string file;
        std::vector<const char*> said; // the file, the line and the limit
    } cases[] = {
        {"21 rows", Descriptor(150), rows21, {"zly_F.lst", "(wiersz 1)", "od 1 do 20"}},
        {"10 options", Descriptor(150), options10, {"zly_F.lst", "(wiersz 9)", "od 1 do 9"}},
        {"missing cell picture", noFace, NounFile, {"brak.bmp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/1_FL/zly_F.fcs", c.descriptor);
        tree.write("Zelmora/1_FL/zly_F.lst", c.file);
        test.messages.shown.clear();
        EXPECT_FALSE(program.StartExercise(QStringLiteral("\\1_FL\\zly_F.fcs")));
        ASSERT_EQ(test.messages.shown.size(), 1) << test.messages.shown.join('\n').toStdString();
        const QString message = test.messages.shown.front();
        for (const char* part : c.said)
            EXPECT_TRUE(message.contains(QString::fromUtf8(part), Qt::CaseInsensitive))
                << message.toStdString();
        EXPECT_EQ(screen->Exercise()->RowCount(), 2);
        EXPECT_EQ(screen->Cell(0, 0)->text(), QString::fromUtf8("męski"));
    }
}

} // namespace

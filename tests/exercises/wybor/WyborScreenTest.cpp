/*
 * Drives the choice screen inside a test program. SetUp writes a two-entry exercise list and three
 * exercises whose descriptors differ only in the answer column's top (150, or 440 near the lower
 * edge). It adds a background and the pictures for the answer face, the drop-down and the markers,
 * then starts the mode 2 exercise and keeps the form from slot 7. Since the screen shuffles the
 * answers, helpers find an answer's place by its text, then click labels, markers and drop-down
 * entries as a pupil would. Tests cover layout numbers, scores written to the results rows, the
 * drop-down's direction and painting, refilling the same form, and refusals that leave the screen
 * as it was. A final block runs the file checker over small files.
 */
#include "controls/DropDownCell.h"
#include "controls/FreshOnMouse.h"
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/wybor/FrmCw_Wybor.h"
#include "exercises/wybor/WyborRegistration.h"
#include "guidance/FrmPoprawne.h"
#include "support/ExerciseStart.h"
#include "users/FrmPodsumowanie.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Mode 2: the right form in the sentence, then its case. Mode 1: a question on grammar.
const char* const Mode2File = "Drugie polecenie:Wybierz przypadek.\r\n"
                              "Tekst:   40,60,450,0,0,Widz\xea na podw\xf3rku ...\r\n"
                              "Tryb: 2\r\n"
                              "Odpowiedzi: 3\r\n"
                              "psa*1,2\r\n"
                              "pies*0\r\n"
                              "psem*0\r\n"
                              "Ile wyrazow: 3\r\n"
                              "mianownik,biernik,narz\xea"
                              "dnik,\r\n";

const char* const Mode1File = "Drugie polecenie:\r\n"
                              "Tekst:   40,60,450,0,0,Kt\xf3ry wyraz jest rzeczownikiem?\r\n"
                              "Tryb: 1\r\n"
                              "Odpowiedzi: 4\r\n"
                              "dom*1\r\n"
                              "biegn\xea*0\r\n"
                              "szybko*0\r\n"
                              "!zielony, jak trawa na wiosn\xea*0\r\n"
                              "Ile wyrazow: 0\r\n"
                              "\r\n";

// Ramka's second value is the top of the answer column: labels start at x 80, are 400 wide, and
// the first sits at answerTop.
std::string Descriptor(int answerTop) {
    return "Polecenie:20,20,500,MS Sans Serif,10,Wybierz dobr\xb9 form\xea.\r\n"
           "Ramka:80," +
           std::to_string(answerTop) +
           ",400,300\r\n"
           "Tlo:tlo01\r\n"
           "Obrazki:   aaa\r\n"
           "Nieuzywany\r\n"
           "Dobre rady: 0\r\n"
           "R: Wybor\r\n";
}

// The colour of the face picture; the drop-down's grabbed image is compared against it.
constexpr QRgb FaceColour = qRgb(255, 250, 200);
// The colour of the 10-by-9 marker picture, looked for near the drop-down's lower right corner.
constexpr QRgb MarkerColour = qRgb(200, 0, 0);

struct WyborFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TCW_WyborForm* screen = nullptr;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        // Entry 1 is the mode 2 exercise and entry 2 the mode 1 one, which is why results are read
        // from rows 1 and 2.
        tree.write("Zelmora/_Spis.txt", "przyp_F =Przypadki=x=(x)= =2=\r\n"
                                        "czesci_F =Czesci mowy=x=(x)= =1=\r\n");
        writeExercise("przyp_F", Mode2File, 150);
        writeExercise("czesci_F", Mode1File, 150);
        writeExercise("nisko_F", Mode2File, 440);
        WritePlainBackground(tree, "1_FL");
        WriteContentPicture(tree, "Back", "_PCb_def.bmp", {200, 20}, FaceColour);
        WriteContentPicture(tree, "Back", "_CB_def.bmp", {200, 260}, qRgb(230, 240, 255));
        WriteContentPicture(tree, "Back", "trojkat-01.bmp", {10, 9}, MarkerColour);
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_FL\\przyp_F.fcs")));
        // Slot 7 is this form's, matching Running().KindNumber.
        screen = static_cast<TCW_WyborForm*>(program.ExerciseForm(7));
    }

    void TearDown() override { program.EndProgram(); }

    void writeExercise(const std::string& name, const char* file, int answerTop) const {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/1_FL/" + name + ".fcs", Descriptor(answerTop));
        tree.write("Zelmora/1_FL/" + name + ".wyb", file);
    }

    // The shuffled place of an answer.
    int answer(const char* text) const {
        for (int i = 0; i < screen->Exercise()->AnswerCount(); ++i) {
            if (screen->Exercise()->Answer(i).Text == text)
                return i;
        }
        ADD_FAILURE() << "no answer " << text;
        return 0;
    }
    // Labels are indexed by shuffled place, which answer() supplies.
    TFreshOnMouse* label(const char* text) const {
        return screen->Answers.Labels[static_cast<std::size_t>(answer(text))];
    }

    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Entries are widgets of the drop-down panel, so the panel should be open before picking.
    void pick(int entry) {
        click(screen->lbl_combo->Panel().Entries[static_cast<std::size_t>(entry)]);
    }
};

TEST_F(WyborFixture, ShowsThePassageAndTheAnswerColumnWithoutACheckButton) {
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(program.Running().KindNumber, 7);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    // Rows sit 26 pixels apart, and each marker 26 pixels left of its label and 2 pixels above it.
    EXPECT_EQ(screen->DXRamka->geometry(), QRect(40, 60, 450, 450));
    for (int i = 0; i < 3; ++i) {
        const TFreshOnMouse* l = screen->Answers.Labels[static_cast<std::size_t>(i)];
        EXPECT_TRUE(l->isVisible());
        EXPECT_EQ(l->pos(), QPoint(80, 150 + 26 * i));
        EXPECT_EQ(screen->Answers.Markers[static_cast<std::size_t>(i)]->pos(),
                  QPoint(54, 148 + 26 * i));
    }
    // The fourth label exists but stays hidden with only three answers.
    EXPECT_FALSE(screen->Answers.Labels[3]->isVisible());
    EXPECT_FALSE(screen->lbl_combo->isVisible());
}

TEST_F(WyborFixture, Mode2WrongAnswersCostNoAttemptAndThreeWrongPicksGiveUp) {
    click(label("pies"));
    EXPECT_FALSE(label("pies")->isVisible());
    EXPECT_EQ(program.Running().AttemptNumber, 0);

    TFreshOnMouse* right = label("psa");
    click(right);
    // Finding the right answer swaps in the second instruction and hides the other answers.
    EXPECT_EQ(screen->lbl_Polecenie->text(), QStringLiteral("Wybierz przypadek."));
    EXPECT_FALSE(label("psem")->isVisible());
    ASSERT_TRUE(screen->lbl_combo->isVisible());
    // The drop-down's text starts 20 pixels past the label's right edge, level with the label.
    EXPECT_EQ(screen->lbl_combo->x() + DropDownCell::TextInset, right->x() + right->width() + 20);
    EXPECT_EQ(screen->lbl_combo->y(), right->y());
    // The found answer stops looking clickable.
    EXPECT_EQ(right->cursor().shape(), Qt::ArrowCursor);
    // Finding the answer records nothing yet: only the drop-down decides.
    EXPECT_EQ(program.Results().Row(1).ResultPoints[0], 0);

    click(screen->lbl_combo);
    DropDownPanel& panel = screen->lbl_combo->Panel();
    ASSERT_TRUE(panel.isVisible());
    // With room below, the panel opens from the box's own top.
    EXPECT_EQ(panel.y(), screen->lbl_combo->y()); // room below: it opens downward
    EXPECT_EQ(panel.Entries[2]->text(), QString::fromUtf8("narzędnik"));
    EXPECT_FALSE(panel.Entries[3]->isVisible());

    pick(0);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(screen->lbl_combo->Text(), QStringLiteral("mianownik"));
    // In mode 2 only picks count as attempts: this first pick is attempt 1.
    EXPECT_EQ(program.Running().AttemptNumber, 1);
    click(screen->lbl_combo);
    pick(2);
    EXPECT_FALSE(screen->Finished);
    click(screen->lbl_combo);
    pick(0);
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(screen->Exercise()->WrongChoices(), 3);
    EXPECT_EQ(screen->lbl_combo->cursor().shape(), Qt::ArrowCursor);

    TPodsumowanieForm& summary = program.PodsumowanieForm();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(summary.Tag, 7);
    // Giving up writes 0 percent to the row.
    EXPECT_EQ(program.Results().Row(1).ResultPercent, 0);
    click(summary.btn_OK_True);
    // Closing the summary with OK shows the solution's choice in the box.
    EXPECT_EQ(screen->lbl_combo->Text(), QStringLiteral("biernik"));
    // Once over, the box opens no more.
    click(screen->lbl_combo);
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(WyborFixture, Mode2RightPickAfterOneWrongScoresAsASecondTry) {
    // A click on the marker finds the answer just as a click on its label does.
    click(screen->Answers.Markers[static_cast<std::size_t>(answer("psa"))]);
    // Clicked on the marker, the box stands level with the marker.
    EXPECT_EQ(screen->lbl_combo->y(), label("psa")->y() - 2);
    click(screen->lbl_combo);
    pick(0);
    click(screen->lbl_combo);
    pick(1);
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(program.Running().AttemptNumber, 2);
    // A right pick at the second try scores 6 points, and the summary's Tag stays 0.
    EXPECT_EQ(program.Results().Row(1).ResultPoints[0], 6);
    EXPECT_EQ(program.PodsumowanieForm().Tag, 0);
}

TEST_F(WyborFixture, TheListOpensUpwardNearTheLowerEdgeAndClosesOverTheBackground) {
    ASSERT_TRUE(program.StartExercise(QStringLiteral("\\1_FL\\nisko_F.fcs")));
    click(label("psa"));
    click(screen->lbl_combo);
    DropDownPanel& panel = screen->lbl_combo->Panel();
    ASSERT_TRUE(panel.isVisible());
    // Opened upward, the panel's bottom lines up with the bottom of the box's text.
    EXPECT_EQ(panel.geometry().bottom() + 1,
              screen->lbl_combo->y() + screen->lbl_combo->TextHeight());
    EXPECT_EQ(panel.x(), screen->lbl_combo->x());
    // The face and the marker are painted where the box lies.
    const QImage face = screen->lbl_combo->grab().toImage();
    EXPECT_EQ(face.pixel(2, 2), FaceColour);
    EXPECT_EQ(face.pixel(face.width() - 8, face.height() - 8), MarkerColour);

    // A mouse move over the form outside the panel closes it.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(screen, &move);
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(WyborFixture, Mode1CountsEveryClickAndASecondStartRefillsInPlace) {
    // Entry 2 is made current so that this run's result lands in row 2.
    program.Running().CurrentEntry = 2;
    ASSERT_TRUE(program.StartExercise(QStringLiteral("\\1_FL\\czesci_F.fcs")));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(screen->lbl_combo->isVisible());
    // The two-line answer takes 42 pixels of the column.
    const TFreshOnMouse* twoLine = label("zielony, jak trawa na wiosn\xea");
    // The long answer wraps into two lines at the full 400-pixel width.
    EXPECT_EQ(twoLine->height(), 32);
    EXPECT_EQ(twoLine->width(), 400);
    EXPECT_TRUE(twoLine->wordWrap());

    click(label("szybko"));
    EXPECT_EQ(program.Running().AttemptNumber, 1);
    click(label("biegn\xea"));
    EXPECT_EQ(program.Running().AttemptNumber, 2);
    EXPECT_FALSE(screen->Finished);
    click(label("dom"));
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(program.Running().AttemptNumber, 3);
    // Three clicks leave 4 - 3 = 1 try, and the row gets 2 points.
    EXPECT_EQ(screen->Exercise()->TriesLeft(), 1);
    EXPECT_TRUE(label("dom")->isVisible());
    EXPECT_FALSE(twoLine->isVisible());
    EXPECT_EQ(program.Results().Row(2).ResultPoints[0], 2);
}

TEST_F(WyborFixture, AFileBeyondItsLimitsIsRefusedAndChangesNothing) {
    std::string eleven =
        "Drugie polecenie:\r\nTekst:   1,2,3,,,Ala\r\nTryb: 1\r\nOdpowiedzi: 11\r\n";
    for (int i = 0; i < 11; ++i)
        eleven += "a*1\r\n";
    writeExercise("zly_F", eleven.c_str(), 150);
    // This click changes the screen first, so what it leaves behind shows whether the refused
    // start touched anything.
    click(label("pies"));
    test.messages.shown.clear(); // the mini installation has no click sound
    EXPECT_FALSE(program.StartExercise(QStringLiteral("\\1_FL\\zly_F.fcs")));
    ASSERT_EQ(test.messages.shown.size(), 1) << test.messages.shown.join('|').toStdString();
    EXPECT_TRUE(test.messages.shown.front().contains(QStringLiteral("zly_F.wyb")));
    EXPECT_TRUE(test.messages.shown.front().contains(QStringLiteral("od 1 do 10")));
    // The hidden answer and the three-answer count show the earlier exercise is still in place.
    EXPECT_FALSE(label("pies")->isVisible());
    EXPECT_EQ(screen->Exercise()->AnswerCount(), 3);
}

TEST_F(WyborFixture, AMissingDropDownPictureIsReportedBeforeAnythingShows) {
    // The drop-down picture is removed before a start that needs it.
    test.installation.remove("CD/Back/_CB_def.bmp");
    EXPECT_FALSE(program.StartExercise(QStringLiteral("\\1_FL\\nisko_F.fcs")));
    ASSERT_EQ(test.messages.shown.size(), 1);
    EXPECT_TRUE(test.messages.shown.front().contains(QStringLiteral("_CB_def.bmp")));
    // The refused start left the answer column at 150; it did not move to 440.
    EXPECT_EQ(screen->Answers.Labels[0]->y(), 150);
}

} // namespace

namespace {

// The checker reads these files with the program's own reader and names what no pupil could
// solve.
TEST(WyborCheckTest, WarnsOfExercisesThatCannotBeSolved) {
    // Each case expects the lines warned of: the answer count line when no answer is right, and
    // the right answer's line when its choice number is 0 or past the list.
    const std::string head = "Drugie polecenie:x\r\nTekst:   1,2,3,,,Ala\r\n";
    const struct {
        const char* name;
        std::string file;
        std::vector<int> warnedLines;
    } cases[] = {
        {"a sound mode 2 exercise", Mode2File, {}},
        {"no right answer",
         head + "Tryb: 1\r\nOdpowiedzi: 2\r\na*0\r\nb*0\r\nIle wyrazow: 0\r\n",
         {4}},
        {"the right choice beyond the list",
         head + "Tryb: 2\r\nOdpowiedzi: 2\r\na*0\r\nb*1,4\r\nIle wyrazow: 3\r\nx,y,z\r\n",
         {6}},
        {"the right choice zero",
         head + "Tryb: 2\r\nOdpowiedzi: 1\r\na*1,0\r\nIle wyrazow: 1\r\nx\r\n",
         {5}},
    };
    TempTree tree;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reuses one file, overwritten each time, and Mode2File here is this file's own
        // sound exercise.
        tree.write("c.wyb", c.file);
        std::vector<int> lines;
        for (const ExerciseFileWarning& warning :
             WyborRegistration.CheckFile(QString::fromStdString((tree.path() / "c.wyb").string())))
            lines.push_back(warning.Line);
        EXPECT_EQ(lines, c.warnedLines);
    }
}

} // namespace

/*
 * Drives the word-moving exercise screen through a started test program with mouse clicks, keys
 * and the check button, and reads the results back from its exercise and layout. The fixture
 * writes a one-entry list, a descriptor, an exercise file and a background into the test
 * installation. It then starts that entry and keeps the screen made for kind 18. Clicks land a few
 * pixels inside a word's place, and the edit box sits over the open slot, offset by the frame's
 * position. Each test ends the program in TearDown.
 */
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/cofanie/FrmCw_Cofanie.h"
#include "support/ExerciseStart.h"
#include "users/FrmPodsumowanie.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int Kind = 18;

// Words: 0 "Wczoraj", 1 slot for 3, 2 "widziałem", 3 "go", 4 "w", 5 "parku", 6 ".", 7 "Mama",
// 8 slot for 11, 9 "dała", 10 "wczoraj", 11 "mu", 12 "książkę", 13 ".".
const char* const MoveFile = "Szer. okna: 70\r\n"
                             "Wczoraj $2 widzia\xb3"
                             "em go w parku .\r\n"
                             "Mama $3 da\xb3"
                             "a wczoraj mu ksi\xb9\xbf"
                             "k\xea .\r\n"
                             "POPRAWNE:\r\n"
                             "go\r\n"
                             "mu\r\n";

// The Ramka numbers place the frame, and its left and top, 30 and 120, offset the edit box checked
// below.
const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Przenie\x9c wyrazy.\r\n"
                               "Ramka:30,120,560,300\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Nieuzywany\r\n"
                               "Dobre rady: 0\r\n"
                               "R: Cofanie\r\n";

struct CofanieFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TCW_CofanieForm* screen = nullptr;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/_Spis.txt", "cof_F =Cofanie=x=(x)= =2=\r\n");
        tree.write("Zelmora/1_FL/cof_F.fcs", Descriptor);
        tree.write("Zelmora/1_FL/cof_F.cof", MoveFile);
        WritePlainBackground(tree, "1_FL");
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_fl\\COF_F.fcs")));
        // The static_cast relies on the form for kind 18 being this screen type.
        screen = static_cast<TCW_CofanieForm*>(program.ExerciseForm(Kind));
    }

    void TearDown() override { program.EndProgram(); }

    const CofanieExercise& exercise() const { return *screen->Exercise(); }
    const CofaniePlace& place(int word) const {
        return screen->Layout()->Places()[static_cast<std::size_t>(word)];
    }
    QPoint inside(int word) const { return QPoint(place(word).X + 3, place(word).Y + 3); }
    void clickWord(int word) {
        QTest::mouseClick(screen->DXRamka, Qt::LeftButton, {}, inside(word));
    }
};

TEST_F(CofanieFixture, AClickTakesTheWordToItsSlotAndTheNextClickClosesIt) {
    EXPECT_EQ(screen->DXRamka->geometry().right() + 1, 540);
    EXPECT_FALSE(screen->Edit1->isVisible());
    QTest::mouseMove(screen->DXRamka, inside(3));
    EXPECT_EQ(screen->DXRamka->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(screen->DXRamka, inside(0));
    EXPECT_EQ(screen->DXRamka->cursor().shape(), Qt::ArrowCursor);

    // The point is kept before the click, because opening empties word 3 and a fresh layout no
    // longer places it.
    const QPoint wordPoint = inside(3);
    clickWord(3);
    ASSERT_TRUE(screen->Edit1->isVisible());
    EXPECT_EQ(exercise().OpenSlot(), 1);
    EXPECT_EQ(exercise().Word(3).Text, "");
    EXPECT_EQ(screen->Edit1->text(), QStringLiteral("go"));
    EXPECT_EQ(screen->Edit1->selectedText(), QStringLiteral("go"));
    // The frame origin 30, 120 plus the slot's place, the file's slot width of 70, and a height of
    // 16.
    EXPECT_EQ(screen->Edit1->geometry(), QRect(30 + place(1).X, 120 + place(1).Y, 70, 16));

    // A second click where the word stood hits no word now: the slot closes with its word.
    screen->Edit1->clear();
    QTest::mouseClick(screen->DXRamka, Qt::LeftButton, {}, wordPoint);
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_EQ(exercise().OpenSlot(), CofanieExercise::NoSlot);
    EXPECT_EQ(exercise().Word(1).Text, "go");
    EXPECT_EQ(place(1).Colour, CofanieColour::Blue);

    // A filled slot reopens with what it holds; a click on another word stores the change.
    clickWord(1);
    EXPECT_EQ(screen->Edit1->text(), QStringLiteral("go"));
    screen->Edit1->setText(QStringLiteral("jego"));
    // Clicking another movable word first stores the open slot's text, then opens that word's
    // slot, 8.
    clickWord(11);
    EXPECT_EQ(exercise().Word(1).Text, "jego");
    EXPECT_EQ(exercise().OpenSlot(), 8);
    EXPECT_EQ(screen->Edit1->text(), QStringLiteral("mu"));
    clickWord(1);
    EXPECT_EQ(exercise().Word(8).Text, "mu");
    EXPECT_EQ(screen->Edit1->text(), QStringLiteral("jego"));
}

TEST_F(CofanieFixture, EnterStopsAfterTheLastWordAndTabGoesRound) {
    clickWord(3);
    // Return closes slot 1 and opens the next movable word after it, 11, whose slot is 8.
    QTest::keyClick(screen->Edit1, Qt::Key_Return);
    EXPECT_EQ(exercise().Word(1).Text, "go");
    EXPECT_EQ(exercise().OpenSlot(), 8);
    ASSERT_TRUE(screen->Edit1->isVisible());
    EXPECT_EQ(screen->Edit1->text(), QStringLiteral("mu"));
    // No movable word follows 11, so Return only closes.
    QTest::keyClick(screen->Edit1, Qt::Key_Return);
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_EQ(exercise().OpenSlot(), CofanieExercise::NoSlot);
    EXPECT_EQ(exercise().Word(8).Text, "mu");

    // From the focus button, Tab opens the first movable place, which is now the filled slot 1;
    // from slot 1 Tab reaches slot 8, and from 8 it wraps back to 1.
    QTest::keyClick(screen->BTN_TO_FOCUS, Qt::Key_Tab);
    EXPECT_EQ(exercise().OpenSlot(), 1);
    QTest::keyClick(screen->Edit1, Qt::Key_Tab);
    EXPECT_EQ(exercise().OpenSlot(), 8);
    QTest::keyClick(screen->Edit1, Qt::Key_Tab);
    EXPECT_EQ(exercise().OpenSlot(), 1);
    EXPECT_TRUE(screen->Edit1->isVisible());
}

TEST_F(CofanieFixture, ASlotLeftEmptyShowsADashAndIsWrong) {
    clickWord(3);
    screen->Edit1->clear();
    // A click outside the frame closes the emptied slot with the dash, unlike the click on an
    // empty spot of the frame in the first test.
    QTest::mouseClick(screen->lbl_Polecenie, Qt::LeftButton);
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_EQ(place(1).Shown, "(-) ");

    clickWord(1);
    EXPECT_EQ(screen->Edit1->text(), QStringLiteral("(-)"));
    screen->Edit1->clear();
    // The check first closes the open slot with its emptied edit box, so it judges slot 1 empty.
    screen->btn_sprawdz->clicked();
    EXPECT_EQ(screen->Attempts, 1);
    EXPECT_FALSE(screen->Finished);
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_FALSE(exercise().Right(0));
    // The wrong slot gets its word back as the file has it.
    EXPECT_EQ(exercise().Word(1).Text, "go");
}

TEST_F(CofanieFixture, RightSlotsSolveAtTheFirstCheck) {
    clickWord(3);
    QTest::keyClick(screen->Edit1, Qt::Key_Return);
    // The edit box still holds slot 8 at the check; "MU " counts as "mu" once it is trimmed and
    // compared without ASCII case.
    screen->Edit1->setText(QStringLiteral("MU "));
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(program.Running().AttemptNumber, 1);
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    // Once the exercise is finished, a click opens nothing.
    clickWord(1);
    EXPECT_FALSE(screen->Edit1->isVisible());
}

TEST_F(CofanieFixture, ThreeWrongChecksGiveUpAndTheSolutionFillsEverySlot) {
    clickWord(3);
    screen->Edit1->setText(QStringLiteral("jego"));
    // Every check fails because word 11 is never moved, even after slot 1 gets its right word
    // back.
    screen->btn_sprawdz->clicked();
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Finished);
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(screen->Attempts, 4);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    ASSERT_TRUE(program.PodsumowanieForm().isVisible());
    EXPECT_EQ(program.PodsumowanieForm().Tag, Kind);
    // Confirming the summary shows the solution: both slots are filled, and word 11 is emptied and
    // left out of the layout.
    QTest::mouseClick(program.PodsumowanieForm().btn_OK_True, Qt::LeftButton);
    EXPECT_EQ(exercise().Word(1).Text, "go");
    EXPECT_EQ(exercise().Word(8).Text, "mu");
    EXPECT_EQ(exercise().Word(11).Text, "");
    EXPECT_FALSE(place(11).Placed);
    EXPECT_EQ(place(8).Colour, CofanieColour::Blue);
    EXPECT_FALSE(screen->Edit1->isVisible());
}

TEST_F(CofanieFixture, ABrokenFileIsRefusedWithItsLineAndTheRunningExerciseStays) {
    test.installation.tree().write("Zelmora/1_FL/zly_F.fcs", Descriptor);
    test.installation.tree().write("Zelmora/1_FL/zly_F.cof",
                                   "Szer. okna: 70\r\nAla ma kota\r\n$3 a b\r\nPOPRAWNE:\r\na\r\n");
    clickWord(3);
    // The count is taken before the start, so the refusal must show as exactly one new message.
    const qsizetype before = test.messages.shown.size(); // the mini installation has no sounds
    // "$3" on the third line of the file is word 3, so it reaches word 6, past the six words 0..5.
    EXPECT_FALSE(program.StartExercise(QStringLiteral("\\1_FL\\zly_F.fcs")));
    ASSERT_EQ(test.messages.shown.size(), before + 1);
    const QString& message = test.messages.shown.back();
    EXPECT_TRUE(message.contains(QStringLiteral("zly_F.cof"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("(wiersz 3)"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8("za końcem tekstu"))) << message.toStdString();
    // The refused start leaves the running exercise and its open slot as they were.
    EXPECT_EQ(program.Running().CurrentExerciseName, "COF_F");
    EXPECT_EQ(exercise().OpenSlot(), 1);
}

} // namespace

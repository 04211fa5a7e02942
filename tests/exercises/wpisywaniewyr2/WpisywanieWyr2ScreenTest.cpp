/*
 * Drives the gap-filling screen end to end inside a test program. SetUp writes an exercise list, a
 * screen descriptor and a passage with two gaps into a temporary installation, starts that entry
 * and keeps the form from slot Kind. Tests click gaps and press keys on the real widgets, then
 * read the outcome back through the form's exercise and layout. A click position is taken from the
 * layout's place for that word. In this passage, words 2 and 7 are the two gaps.
 */
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/wpisywaniewyr2/FrmCw_WpisywanieWyr2.h"
#include "support/ExerciseStart.h"
#include "users/FrmPodsumowanie.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The slot ExerciseForm is asked for, and the Tag the summary form is expected to carry when this
// screen gives up.
constexpr int Kind = 9;

// Two gaps: a past tense form and a conditional one.
const char* const GapFile = "Szer. luki:70\r\n"
                            "Wczoraj Ola $ (i\x9c\xe6) do kina, a jutro $ (p\xf3j\x9c\xe6) do "
                            "teatru .\r\n"
                            "POPRAWNE:\r\n"
                            "posz\xb3"
                            "a*\r\n"
                            "posz\xb3"
                            "aby*p\xf3jdzie*\r\n";

// Ramka puts the work area's origin at (30, 120), which the edit-box position check adds, and
// gives the 300-pixel height named when a passage is too tall.
const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Wpisz wyrazy.\r\n"
                               "Ramka:30,120,560,300\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Nieuzywany\r\n"
                               "Dobre rady: 0\r\n"
                               "R: WpisywanieWyr2\r\n";

struct WpisywanieWyr2Fixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TCW_WpisywanieWyr2Form* screen = nullptr;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        // A one-entry exercise list naming luki_F, so that StartFirstEntry has an entry to start.
        tree.write("Zelmora/_Spis.txt", "luki_F =Luki=x=(x)= =2=\r\n");
        tree.write("Zelmora/1_FL/luki_F.fcs", Descriptor);
        tree.write("Zelmora/1_FL/luki_F.wp2", GapFile);
        WritePlainBackground(tree, "1_FL");
        // The path differs in case from the files written above, and the start is still expected
        // to succeed.
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_fl\\LUKI_F.fcs")));
        // The cast holds only while slot Kind carries this form's type.
        screen = static_cast<TCW_WpisywanieWyr2Form*>(program.ExerciseForm(Kind));
    }

    void TearDown() override { program.EndProgram(); }

    const WpisywanieWyr2Exercise& exercise() const { return *screen->Exercise(); }

    // Places are relative to the work area, so the click goes to DXRamka, 3 pixels inside the
    // word's place.
    void clickGap(int word) {
        const Wyr2Place& place = screen->Layout()->Places()[static_cast<std::size_t>(word)];
        QTest::mouseClick(screen->DXRamka, Qt::LeftButton, {}, QPoint(place.X + 3, place.Y + 3));
    }
};

TEST_F(WpisywanieWyr2Fixture, TheWorkAreaEndsAt550AndTheBoxWaitsForAClick) {
    // QRect::right() is the last pixel column, so adding 1 gives the edge; it is 550 although the
    // descriptor's 30 + 560 would reach 590.
    EXPECT_EQ(screen->DXRamka->geometry().right() + 1, 550);
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_EQ(exercise().CurrentGap(), WpisywanieWyr2Exercise::NoGap);
}

TEST_F(WpisywanieWyr2Fixture, KeysMoveTheBoxAndEnterLetsItGoAfterTheLastGap) {
    // Before any click, Tab already opens the first gap.
    QTest::keyClick(screen->BTN_TO_FOCUS, Qt::Key_Tab);
    ASSERT_TRUE(screen->Edit1->isVisible());
    EXPECT_EQ(exercise().CurrentGap(), 2);

    clickGap(2);
    ASSERT_TRUE(screen->Edit1->isVisible());
    EXPECT_EQ(screen->Edit1->text(), QString::fromUtf8("(iść)"));
    // The box opens with the gap's current text fully selected, so typing replaces it.
    EXPECT_EQ(screen->Edit1->selectedText(), screen->Edit1->text());
    const Wyr2Place& first = screen->Layout()->Places()[2];
    // Work-area origin, plus the place, plus the same 1-pixel inset EditBox adds.
    EXPECT_EQ(screen->Edit1->pos(), QPoint(30 + first.X + 1, 120 + first.Y + 1));

    // Enter on an unchanged gap moves on without marking it typed.
    QTest::keyClick(screen->Edit1, Qt::Key_Return);
    EXPECT_FALSE(exercise().Typed(2));
    EXPECT_EQ(exercise().CurrentGap(), 7);
    EXPECT_TRUE(screen->Edit1->isVisible());
    // Enter on the last gap hides the box and leaves the current gap back at the first one.
    QTest::keyClick(screen->Edit1, Qt::Key_Return);
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_EQ(exercise().CurrentGap(), 2);

    // The keyboard brings the box back; Tab and Shift+Tab go round the passage.
    QTest::keyClick(screen->BTN_TO_FOCUS, Qt::Key_Tab);
    ASSERT_TRUE(screen->Edit1->isVisible());
    EXPECT_EQ(exercise().CurrentGap(), 2);
    // Shift+Tab from the first gap wraps round to the last, and Tab from the last returns to the
    // first.
    QTest::keyClick(screen->Edit1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(exercise().CurrentGap(), 7);
    QTest::keyClick(screen->Edit1, Qt::Key_Tab);
    EXPECT_EQ(exercise().CurrentGap(), 2);
}

TEST_F(WpisywanieWyr2Fixture, ARightAnswerTypedWithTrailingSpaceAndOtherCaseSolves) {
    clickGap(2);
    // A trailing space and a capital first letter are both accepted.
    screen->Edit1->setText(QString::fromUtf8("Poszła "));
    QTest::keyClick(screen->Edit1, Qt::Key_Return);
    EXPECT_TRUE(exercise().Typed(2));
    EXPECT_EQ(screen->Layout()->Places()[2].Colour, Wyr2Colour::Blue);
    // The second gap is set without Enter, so the check has to take the text still in the edit
    // box.
    screen->Edit1->setText(QString::fromUtf8("PÓJDZIE"));
    EXPECT_FALSE(screen->Finished);
    // Calling clicked() emits the signal directly, with no mouse event.
    screen->btn_sprawdz->clicked();
    // "Ó" is a Polish letter: its case matters, so the second gap is wrong.
    EXPECT_FALSE(screen->Finished);
    // The accepted gap keeps the typed text without its trailing space, while the rejected one
    // goes back to its placeholder and its untyped green.
    EXPECT_EQ(exercise().Word(2).Text, "Posz\xb3"
                                       "a");
    EXPECT_EQ(exercise().Word(7).Text, "(p\xf3j\x9c\xe6)");
    EXPECT_EQ(screen->Layout()->Places()[7].Colour, Wyr2Colour::Green);

    clickGap(7);
    screen->Edit1->setText(QString::fromUtf8("pójdzie"));
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    // Two checks were made, so this is the second attempt.
    EXPECT_EQ(program.Running().AttemptNumber, 2);
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    // Once the exercise is finished, clicking a gap opens no box.
    clickGap(2);
    EXPECT_FALSE(screen->Edit1->isVisible());
}

TEST_F(WpisywanieWyr2Fixture, ThreeWrongChecksGiveUpAndTheSolutionShowsTheAnswers) {
    clickGap(2);
    screen->Edit1->setText(QStringLiteral("idzie"));
    // A wrong check puts the gap back to its placeholder and clears its typed mark.
    screen->btn_sprawdz->clicked();
    EXPECT_EQ(exercise().Word(2).Text, "(i\x9c\xe6)");
    EXPECT_FALSE(exercise().Typed(2));
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Finished);
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    // After three checks the counter stands at 4.
    EXPECT_EQ(screen->Attempts, 4);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    ASSERT_TRUE(program.PodsumowanieForm().isVisible());
    EXPECT_EQ(program.PodsumowanieForm().Tag, Kind);
    // Closing the summary with OK shows the solution: each gap gets the first star-separated
    // answer on its line, and a shown answer is drawn from the start of its box, as typed text is.
    QTest::mouseClick(program.PodsumowanieForm().btn_OK_True, Qt::LeftButton);
    EXPECT_EQ(exercise().Word(2).Text, "posz\xb3"
                                       "a");
    EXPECT_EQ(exercise().Word(7).Text, "posz\xb3"
                                       "aby");
    EXPECT_TRUE(exercise().Shown(7));
    EXPECT_EQ(screen->Layout()->Places()[7].TextX, screen->Layout()->Places()[7].X);
}

// Forty "@" lines push the passage far past the 300-pixel work area, so the start is refused with
// one message naming the file and the height. The running exercise stays the one started before.
TEST_F(WpisywanieWyr2Fixture, APassageTallerThanItsWorkAreaIsRefusedWithItsLine) {
    std::string tall = "Szer. luki:70\r\n$ a\r\n";
    for (int line = 0; line < 40; ++line)
        tall += "@\r\n";
    tall += "koniec\r\n";
    test.installation.tree().write("Zelmora/1_FL/wys_F.fcs", Descriptor);
    test.installation.tree().write("Zelmora/1_FL/wys_F.wp2", tall);
    EXPECT_FALSE(program.StartExercise(QStringLiteral("\\1_FL\\wys_F.fcs")));
    ASSERT_EQ(test.messages.shown.size(), 1);
    EXPECT_TRUE(test.messages.shown.front().contains(QStringLiteral("wys_F.wp2")));
    EXPECT_TRUE(test.messages.shown.front().contains(QStringLiteral("300 pikseli")))
        << test.messages.shown.front().toStdString();
    EXPECT_EQ(program.Running().CurrentExerciseName, "LUKI_F");
}

} // namespace

/*
 * Drives the Spacje exercise screen end to end through the program. The fixture writes an
 * installation containing a three-entry list, descriptors, Spacje files and a background, starts
 * the first entry and keeps its exercise form of kind 12. Tests type into the edit box, press the
 * check button or keys, and then read the exercise model, the running state, the summary form and
 * the result file. Typing goes through typeIntoLine, which reaches a line only by pressing Down.
 * TearDown ends the program after each test.
 */
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/spacje/FrmCw_Spacje.h"
#include "guidance/FrmPoprawne.h"
#include "guidance/FrmPoprawne2.h"
#include "guidance/FrmRavozore.h"
#include "shell/FrmPodklad.h"
#include "support/ExerciseStart.h"
#include "support/TypedKeys.h"
#include "users/FrmPodsumowanie.h"
#include "users/PupilResultFile.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Two lines: "nie" written apart from a verb, and joined to an adjective.
const char* const SpacjeFile = "Ile linii: 2\r\n"
                               "Ala *$niema*kota.*nie ma*\r\n"
                               "To jest *$nie duzy*dom.*niedu\xbfy*\r\n";

// Several tests copy this descriptor and replace one of its lines to get a variant, using the
// replaced text's length as the count for std::string::replace.
const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Popraw pisowni\xea.\r\n"
                               "Ramka:30,120,500,300\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Nieuzywany\r\n"
                               "Dobre rady: 0\r\n"
                               "R: Spacje\r\n";

struct SpacjeFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        // The tests that start test_F expect the next test position to be drugi_F, with its own
        // list entry.
        tree.write("Zelmora/_Spis.txt", "nie_F =Pisownia nie=x=(nie)= =2=\r\n"
                                        "test_F =Test z pisowni=x=(nie)= =1=\r\n"
                                        "drugi_F =.B drugi=x=(nie)= =3=\r\n");
        // Every entry gets the same descriptor and Spacje file, so the entries differ only by
        // their list line.
        for (const char* name : {"nie_F", "test_F", "drugi_F"}) {
            tree.write(std::string("Zelmora/1_FL/") + name + ".fcs", Descriptor);
            tree.write(std::string("Zelmora/1_FL/") + name + ".spc", SpacjeFile);
        }
        WritePlainBackground(tree, "1_FL");
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_fl\\NIE_F.fcs")));
        // The form is looked up by the kind number 12 that the running state also reports. The
        // static_cast relies on that kind's form being a TCW_SpacjeForm.
        screen = static_cast<TCW_SpacjeForm*>(program.ExerciseForm(12));
    }

    void TearDown() override { program.EndProgram(); }

    void typeIntoLine(int line, const QString& text) {
        // The line changes only through Down presses on the edit box, the same way a user moves
        // between lines.
        while (screen->Exercise()->CurrentLine() != line)
            QTest::keyClick(screen->Edit1, Qt::Key_Down);
        // Selecting everything first makes the typed text replace the gap's current text instead
        // of being inserted into it.
        screen->Edit1->selectAll();
        // Characters are sent one key event at a time, so the box's per-keystroke handling, such
        // as resizing to the text, runs as it would for a user.
        TypeKeyByKey(screen->Edit1, text);
    }

    void solveAll() {
        typeIntoLine(0, QStringLiteral("nie ma"));
        typeIntoLine(1, QString::fromUtf8("nieduży"));
    }

    TCW_SpacjeForm* screen = nullptr;
};

TEST_F(SpacjeFixture, StartsWithTheEditBoxOverTheFirstGap) {
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(program.ActiveExerciseForm(), screen);
    EXPECT_EQ(program.Running().KindNumber, 12);
    EXPECT_EQ(program.Running().CurrentExerciseName, "NIE_F");
    EXPECT_EQ(screen->lbl_Polecenie->text(), QString::fromUtf8("Popraw pisownię."));
    EXPECT_EQ(screen->DXRamka->geometry(), QRect(30, 120, 500, 360));
    EXPECT_TRUE(screen->Edit1->isVisible());
    EXPECT_EQ(screen->Edit1->text(), QStringLiteral("niema"));
    const int ala = QFontMetrics(screen->Edit1->font()).horizontalAdvance(QStringLiteral("Ala "));
    // The box's left edge is the frame's left of 30 plus the advance of "Ala " in the box's font,
    // and its top is the frame's top of 120.
    EXPECT_EQ(screen->Edit1->pos(), QPoint(30 + ala, 120));
    // With "Dobre rady: 0" in the descriptor, the advice button and the advice form's next button
    // both stay hidden.
    EXPECT_FALSE(screen->btn_Ravozore->isVisible());
    EXPECT_TRUE(program.RavozoreForm().btn_next->isHidden());
    EXPECT_TRUE(screen->btn_sprawdz->isVisible());
    EXPECT_FALSE(screen->btn_Next->isVisible());
}

TEST_F(SpacjeFixture, TheEditBoxIsExactlyAsWideAsItsGapAndNeverScrolls) {
    const QFontMetrics metrics(screen->Edit1->font());
    const QString longer = QStringLiteral("nie duzy dom, ten dlugi");
    typeIntoLine(1, longer);
    // The width equals the exact advance of the text, with no margin added.
    EXPECT_EQ(screen->Edit1->width(), metrics.horizontalAdvance(longer));
    // Typed to its end, the text still begins at the box's left edge: nothing scrolled away.
    EXPECT_EQ(screen->Edit1->cursorPosition(), longer.size());
    screen->Edit1->setCursorPosition(0);
    // With the cursor at position 0, its rectangle is centred within one pixel of x = 0, so the
    // text's start is still at the box's left edge.
    EXPECT_LE(
        std::abs(screen->Edit1->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x()), 1);

    // The check puts the line back; the box shrinks with it.
    screen->btn_sprawdz->clicked();
    ASSERT_EQ(screen->Edit1->text(), QStringLiteral("nie duzy"));
    // The width is measured again from the restored text, so the box narrows.
    EXPECT_EQ(screen->Edit1->width(), metrics.horizontalAdvance(QStringLiteral("nie duzy")));
}

TEST_F(SpacjeFixture, ClickingTheSecondGapMovesTheBoxThere) {
    const int lineHeight = QFontMetrics(screen->Edit1->font()).height();
    const int toJest =
        QFontMetrics(screen->Edit1->font()).horizontalAdvance(QStringLiteral("To jest "));
    // Click coordinates are relative to the frame. The point is two pixels into the second line's
    // gap, below the line border, where the upper line would win.
    QTest::mouseClick(screen->DXRamka, Qt::LeftButton, {}, QPoint(toJest + 2, lineHeight + 2));
    EXPECT_EQ(screen->Exercise()->CurrentLine(), 1);
    EXPECT_EQ(screen->Edit1->text(), QStringLiteral("nie duzy"));
    // Moving the box to the second line drops it one line height below the frame's top of 120.
    EXPECT_EQ(screen->Edit1->y(), 120 + lineHeight);
}

TEST_F(SpacjeFixture, SolvedWhenEveryLineIsRight) {
    typeIntoLine(0, QStringLiteral("nie ma"));
    typeIntoLine(1, QString::fromUtf8("nieduży"));
    // Typing into a line marks it as edited in the model.
    EXPECT_TRUE(screen->Exercise()->Edited(0));
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    // A right first check counts as one attempt, both on the form and in the running state.
    EXPECT_EQ(screen->Attempts, 1);
    EXPECT_EQ(program.Running().AttemptNumber, 1);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    EXPECT_FALSE(screen->Edit1->isVisible());
    // A plain exercise shows no Next button when solved; that button appears only within a test,
    // as a later test shows.
    EXPECT_FALSE(screen->btn_Next->isVisible());
}

TEST_F(SpacjeFixture, ThreeWrongChecksGiveTheExerciseUp) {
    typeIntoLine(0, QStringLiteral("nie ma"));
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Finished);
    EXPECT_TRUE(screen->Exercise()->Right(0));
    // Segment 1 of a line is its gap text.
    EXPECT_EQ(screen->Exercise()->Line(1).Segments[1], "nie duzy");
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Finished);
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    // After the third wrong check the exercise is given up, and Attempts reads 4 rather than 3.
    EXPECT_EQ(screen->Attempts, 4);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    EXPECT_FALSE(screen->Edit1->isVisible());

    program.ShowSolution(12);
    EXPECT_EQ(screen->Exercise()->Line(1).Segments[1], "niedu\xbfy");
    EXPECT_EQ(screen->Exercise()->Line(0).Segments[1], "nie ma");
}

TEST_F(SpacjeFixture, EnterOnTheLastLineGoesBackToTheFirst) {
    screen->Edit1->setFocus();
    // Return moves to the next line and wraps from the last line to the first. Up moves back and
    // wraps to the last line, while Tab moves forward.
    QTest::keyClick(screen->Edit1, Qt::Key_Return);
    EXPECT_EQ(screen->Exercise()->CurrentLine(), 1);
    QTest::keyClick(screen->Edit1, Qt::Key_Return);
    EXPECT_EQ(screen->Exercise()->CurrentLine(), 0);
    QTest::keyClick(screen->Edit1, Qt::Key_Up);
    EXPECT_EQ(screen->Exercise()->CurrentLine(), 1);
    QTest::keyClick(screen->Edit1, Qt::Key_Tab);
    EXPECT_EQ(screen->Exercise()->CurrentLine(), 0);
}

TEST_F(SpacjeFixture, ABrokenExerciseFileChangesNothing) {
    test.installation.tree().write("Zelmora/1_FL/zly_F.fcs", Descriptor);
    // This file declares 3 lines but holds only 1, so reading it fails.
    test.installation.tree().write("Zelmora/1_FL/zly_F.spc", "Ile linii: 3\r\nA*$b*c*b*\r\n");
    typeIntoLine(0, QStringLiteral("nie ma"));
    // The failed start shows exactly one message naming the broken .spc file, and it leaves the
    // running exercise, its typed text and its screen as they were.
    EXPECT_FALSE(program.StartExercise(QStringLiteral("\\1_FL\\zly_F.fcs")));
    ASSERT_EQ(test.messages.shown.size(), 1);
    EXPECT_TRUE(test.messages.shown.front().contains(QStringLiteral("zly_F.spc")));
    EXPECT_EQ(program.Running().CurrentExerciseName, "NIE_F");
    EXPECT_EQ(screen->Exercise()->Line(0).Segments[1], "nie ma");
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(SpacjeFixture, UnknownKindsAndMissingDescriptorsAreRefusedWithAMessage) {
    std::string unknown = Descriptor;
    unknown.replace(unknown.find("R: Spacje"), 9, "R: Kropki");
    test.installation.tree().write("Zelmora/1_FL/a_F.fcs", unknown);
    std::string withNul = Descriptor;
    // The length-taking constructor keeps the embedded NUL, which a plain const char* constructor
    // would stop at.
    withNul.replace(withNul.find("R: Spacje"), 9, std::string("R: Sp\0cje", 9));
    test.installation.tree().write("Zelmora/1_FL/c_F.fcs", withNul);
    EXPECT_FALSE(program.StartExercise(QStringLiteral("\\1_FL\\a_F.fcs")));
    // brak_F.fcs is never written, so this start meets a missing descriptor.
    EXPECT_FALSE(program.StartExercise(QStringLiteral("\\1_FL\\brak_F.fcs")));
    EXPECT_FALSE(program.StartExercise(QStringLiteral("\\1_FL\\c_F.fcs")));
    ASSERT_EQ(test.messages.shown.size(), 3);
    EXPECT_TRUE(test.messages.shown[0].contains(QStringLiteral("Kropki")));
    EXPECT_TRUE(test.messages.shown[1].contains(QStringLiteral("brak_F.fcs")));
    // A NUL byte would end the message wherever it is printed; it is shown escaped.
    EXPECT_TRUE(test.messages.shown[2].contains(QStringLiteral("„Sp\\0cje”")))
        << test.messages.shown[2].toStdString();
    EXPECT_FALSE(test.messages.shown[2].contains(QChar(u'\0')));
    // None of the three refused starts replaced the running exercise.
    EXPECT_EQ(program.Running().CurrentExerciseName, "NIE_F");
}

// Files planted beside the installation, reachable only through "..": the start must refuse.
TEST_F(SpacjeFixture, NamesThatLeaveTheirFolderAreRefusedWithAMessage) {
    const TempTree& tree = test.installation.tree();
    tree.write("obcy_F.fcs", Descriptor);
    tree.write("obcy_F.spc", SpacjeFile);
    std::string outsideBackground = Descriptor;
    outsideBackground.replace(outsideBackground.find("Tlo:tlo01"), 9, "Tlo:..\\1_FL\\tlo01");
    tree.write("Zelmora/1_FL/tlo_F.fcs", outsideBackground);
    tree.write("Zelmora/1_FL/tlo_F.spc", SpacjeFile);
    const struct {
        const char* name;
        QString fragment;
        QString shown;
    } cases[] = {
        {"a descriptor above the installation", QStringLiteral("\\1_FL\\..\\..\\obcy_F.fcs"),
         QStringLiteral("poza folderem")},
        {"a background above the area folder", QStringLiteral("\\1_FL\\tlo_F.fcs"),
         QStringLiteral("(wiersz 3)")},
    };
    for (const auto& c : cases) {
        // The messages are cleared so that each case counts only the message it causes.
        test.messages.shown.clear();
        EXPECT_FALSE(program.StartExercise(c.fragment)) << c.name;
        ASSERT_EQ(test.messages.shown.size(), 1) << c.name;
        EXPECT_TRUE(test.messages.shown.front().contains(c.shown))
            << c.name << ": " << test.messages.shown.front().toStdString();
        EXPECT_EQ(program.Running().CurrentExerciseName, "NIE_F") << c.name;
    }
}

TEST_F(SpacjeFixture, ASolvedPlainExerciseShowsItsSummaryAndIsSaved) {
    const QString resultFile =
        QString::fromStdString((test.installation.tree().path() / "dane.txt").string());
    // The result file is redirected into the temporary tree so the test can check that it gets
    // written.
    program.ResultFile().SetPath(resultFile);
    solveAll();
    screen->btn_sprawdz->clicked();
    TPodsumowanieForm& summary = program.PodsumowanieForm();
    EXPECT_TRUE(summary.isVisible());
    EXPECT_EQ(summary.lbl_Procenty->text(), QString::fromUtf8("Poprawność rozwiązania: 100 %"));
    EXPECT_EQ(summary.lbl_Cwiczenie->text(), QString::fromUtf8("Ćwiczenie: Pisownia nie"));
    // A solved exercise leaves the summary's Tag at 0. A given-up exercise sets it to 12, and the
    // summary's OK then shows that kind's solution.
    EXPECT_EQ(summary.Tag, 0);
    EXPECT_EQ(program.Results().Row(1).ResultPercent, 100);
    EXPECT_EQ(program.Results().Row(1).ResultPoints[0], 8);
    EXPECT_TRUE(QFile::exists(resultFile));
}

TEST_F(SpacjeFixture, AGivenUpPlainExerciseShowsItsSolutionFromTheSummary) {
    for (int check = 0; check < 3; ++check)
        screen->btn_sprawdz->clicked();
    TPodsumowanieForm& summary = program.PodsumowanieForm();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(summary.lbl_Procenty->text(), QString::fromUtf8("Poprawność rozwiązania: 0 %"));
    EXPECT_EQ(summary.Tag, 12);
    // The solution is not applied while the summary is up; it is applied only after OK is pressed.
    EXPECT_EQ(screen->Exercise()->Line(0).Segments[1], "niema");
    QTest::mouseClick(summary.btn_OK_True, Qt::LeftButton);
    EXPECT_FALSE(summary.isVisible());
    EXPECT_EQ(screen->Exercise()->Line(0).Segments[1], "nie ma");
}

// Ctrl+Enter checks from the edit box, Enter on the summary is its O.K.
TEST_F(SpacjeFixture, TheKeyboardChecksAndAnswersTheSummary) {
    program.PodkladForm().activateWindow();
    // The test waits until the main window is actually active before sending keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.PodkladForm()));
    screen->Edit1->setFocus();
    for (int check = 1; check <= 3; ++check) {
        QTest::keyClick(screen->Edit1, Qt::Key_Return, Qt::ControlModifier);
        // The attempt count goes 1, 2 and then 4 when the third check gives the exercise up.
        EXPECT_EQ(screen->Attempts, check == 3 ? 4 : check);
    }
    TPodsumowanieForm& summary = program.PodsumowanieForm();
    ASSERT_TRUE(summary.isVisible());
    QTest::keyClick(&summary, Qt::Key_Return);
    EXPECT_FALSE(summary.isVisible());
    EXPECT_EQ(screen->Exercise()->Line(0).Segments[1], "nie ma");
}

TEST_F(SpacjeFixture, ATestPraisesMovesOnInPlaceAndScoresAllItsPositions) {
    program.Running().CurrentEntry = 2;
    ASSERT_TRUE(program.StartExercise(QStringLiteral("\\1_FL\\test_F.fcs")));
    solveAll();
    // The praise panel closes itself; here it is closed at once once it is up.
    QTimer::singleShot(0, &program.Poprawne2Form(), [this] { program.Poprawne2Form().close(); });
    screen->btn_sprawdz->clicked();
    // In a test, a solved position shows Next instead of the summary.
    EXPECT_TRUE(screen->btn_Next->isVisible());
    EXPECT_FALSE(program.PodsumowanieForm().isVisible());

    QTest::mouseClick(screen->btn_Next, Qt::LeftButton);
    // Next starts the following position inside the same form. It advances TestPosition and the
    // running name, and resets Finished and the buttons.
    EXPECT_EQ(program.Running().TestPosition, 1);
    EXPECT_EQ(program.Running().CurrentExerciseName, "drugi_F");
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(screen->Finished);
    EXPECT_TRUE(screen->btn_sprawdz->isVisible());
    EXPECT_FALSE(screen->btn_Next->isVisible());

    // Given up: the answer panel is skipped because no exercise follows; the summary counts
    // the first position's 4 points of 16.
    for (int check = 0; check < 3; ++check)
        screen->btn_sprawdz->clicked();
    ASSERT_TRUE(program.PodsumowanieForm().isVisible());
    EXPECT_EQ(program.PodsumowanieForm().lbl_Procenty->text(),
              QString::fromUtf8("Poprawność rozwiązania: 25 %"));
}

TEST_F(SpacjeFixture, AGivenUpTestPositionShowsTheAnswerPanel) {
    program.Running().CurrentEntry = 2;
    ASSERT_TRUE(program.StartExercise(QStringLiteral("\\1_FL\\test_F.fcs")));
    bool panelShown = false;
    // The panel code is queued before the checks, so it runs while the answer panel is up. It
    // records whether the panel is visible, checks its Tag and presses OK.
    QTimer::singleShot(0, &program.PoprawneForm(), [this, &panelShown] {
        TPoprawneForm& panel = program.PoprawneForm();
        panelShown = panel.isVisible();
        EXPECT_EQ(panel.Tag, 12);
        QTest::mouseClick(panel.btn_OK_True, Qt::LeftButton);
    });
    for (int check = 0; check < 3; ++check)
        screen->btn_sprawdz->clicked();
    EXPECT_TRUE(panelShown);
    // Pressing OK on the answer panel fills the gaps with the solution, and Next then appears for
    // the following position.
    EXPECT_EQ(screen->Exercise()->Line(1).Segments[1], "niedu\xbfy");
    EXPECT_TRUE(screen->btn_Next->isVisible());
    EXPECT_FALSE(program.PodsumowanieForm().isVisible());
}

TEST_F(SpacjeFixture, AdvicePagesShowTheAdviceButtonAndItsPaging) {
    std::string advised = Descriptor;
    // Two advice pages, R1 and R2, replace "Dobre rady: 0", whose 13 characters are the replaced
    // length.
    advised.replace(advised.find("Dobre rady: 0"), 13, "Dobre rady: R1,R2");
    test.installation.tree().write("Zelmora/1_FL/rady_F.fcs", advised);
    test.installation.tree().write("Zelmora/1_FL/rady_F.spc", SpacjeFile);
    ASSERT_TRUE(program.StartExercise(QStringLiteral("\\1_FL\\rady_F.fcs")));
    EXPECT_TRUE(screen->btn_Ravozore->isVisible());
    EXPECT_EQ(program.Advice().Pages, (std::vector<std::string>{"R1", "R2"}));
    // On the first advice page, next is shown and back is hidden.
    EXPECT_FALSE(program.RavozoreForm().btn_next->isHidden());
    EXPECT_TRUE(program.RavozoreForm().btn_back->isHidden());
}

} // namespace

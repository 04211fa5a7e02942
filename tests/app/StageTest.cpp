/*
 * Tests that the stage routes every click by where it lands: the pupil sends clicks to the stage's
 * native window, and the window system picks the widget at that point. The same click can
 * therefore reach a covered screen, the black backdrop or the screen on top. Each screen that runs
 * its own loop is answered by a callback queued before the call that opens it, either a zero-delay
 * timer or a WhenShown. Each callback checks the screen stack from inside that loop. The
 * assertions after the opening call run only once the loop has ended.
 */
#include "app/Program.h"
#include "controls/SKDrawList2.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseScreen.h"
#include "guidance/FrmAnimacja1.h"
#include "navigation/FrmMain.h"
#include "navigation/FrmWybCwicz.h"
#include "shell/FrmPodklad.h"
#include "shell/ScreenStack.h"
#include "shell/SharedServices.h"
#include "support/DemoProgram.h"
#include "support/WhenShown.h"
#include "users/FrmLogin.h"
#include "users/FrmNewLogin.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A pupil clicking anywhere on the program's one window: the click lands on whatever lies
// there, as the window system hands it over.
struct Pupil {
    TPodkladForm& stage;

    // Qt's mapTo needs the stage to be an ancestor of the screen; it adds each parent's offset on
    // the way up, so a point on the login screen gains the login screen's position within the
    // stage.
    QPoint OnStage(const QWidget& screen, QPoint point) const {
        return screen.mapTo(&stage, point);
    }
    // Clicks go to the stage's window, not to a widget, so the stage point is also the window
    // point.
    void Click(QPoint stagePoint) const {
        QTest::mouseClick(stage.windowHandle(), Qt::LeftButton, {}, stagePoint);
    }
    void DoubleClick(QPoint stagePoint) const {
        QTest::mouseDClick(stage.windowHandle(), Qt::LeftButton, {}, stagePoint);
    }
    Screen* Top() const { return stage.Screens().Top(); }
};

TEST(Stage, NoClickAnywhereLosesAScreen) {
    DemoProgram demo;
    Program& program = demo.program;
    ASSERT_TRUE(demo.Start()) << demo.Messages();
    TPodkladForm& stage = program.PodkladForm();
    const Pupil pupil{stage};

    // The black stage around the login screen.
    pupil.Click(QPoint(2, 2));
    // Three pixels in from the bottom-right corner keeps the double click inside the window.
    pupil.DoubleClick(QPoint(stage.width() - 3, stage.height() - 3));
    ASSERT_EQ(pupil.Top(), &program.LoginForm());
    EXPECT_TRUE(program.LoginForm().isVisible());

    // Queued before the click that opens the new-login dialog, so it runs inside that dialog's
    // loop; the click below returns only after OK closes it.
    QTimer::singleShot(0, &program.NewLoginForm(), [&program] {
        QTest::keyClicks(program.NewLoginForm().Edit1, "Ala");
        QTest::mouseClick(program.NewLoginForm().btn_OK, Qt::LeftButton);
    });
    pupil.Click(
        pupil.OnStage(program.LoginForm(), program.LoginForm().btn_nowy->geometry().center()));
    ASSERT_EQ(pupil.Top(), &program.MainForm()) << demo.Messages();

    // The room under the open chooser: its exercise books twice, the room itself, the black.
    TMainForm& room = program.MainForm();
    bool checked = false;
    // The whole walk through the chooser runs inside its loop, and "checked" shows afterwards that
    // it did.
    QTimer::singleShot(0, &program.WybCwiczForm(), [&] {
        TWybCwiczForm& chooser = program.WybCwiczForm();
        ASSERT_EQ(pupil.Top(), &chooser);
        // The double click on the room's book, the click on the room and the click on the backdrop
        // all land under the open chooser, so none may replace it or push another screen.
        pupil.DoubleClick(pupil.OnStage(room, room.TB_Cwicz->geometry().center()));
        pupil.Click(pupil.OnStage(room, QPoint(20, 470)));
        pupil.Click(QPoint(1, 1));
        EXPECT_EQ(pupil.Top(), &chooser);
        EXPECT_TRUE(chooser.isVisible());

        // The exercise it starts, under a narrator who speaks: the check button is deaf.
        chooser.ListBox1->setCurrentRow(0);
        QTest::mouseClick(chooser.btn_OK, Qt::LeftButton);
        ExerciseScreen* exercise = program.ActiveExerciseForm();
        ASSERT_NE(exercise, nullptr);
        ASSERT_EQ(pupil.Top(), exercise);
        // PlayComment returns only once the narrator's screen closes, so this handler must end the
        // comment itself.
        const WhenShown speaking(program.Animacja1Form(), [&] {
            ASSERT_EQ(pupil.Top(), &program.Animacja1Form());
            pupil.Click(pupil.OnStage(*exercise, exercise->btn_sprawdz->geometry().center()));
            pupil.Click(pupil.OnStage(*exercise, QPoint(5, 5)));
            // Zero attempts proves that the click on the check button under the narrator never
            // reached the exercise.
            EXPECT_EQ(exercise->Attempts, 0);
            EXPECT_EQ(pupil.Top(), &program.Animacja1Form());
            EXPECT_TRUE(program.Animacja1Form().isVisible());
            // A click on the narrator herself ends her comment.
            pupil.Click(pupil.OnStage(program.Animacja1Form(), QPoint(100, 100)));
        });
        program.Services().PlayComment("D_kc_o06");
        EXPECT_FALSE(program.Animacja1Form().isVisible());
        ASSERT_EQ(pupil.Top(), exercise);
        pupil.Click(pupil.OnStage(*exercise, exercise->btn_sprawdz->geometry().center()));
        EXPECT_EQ(exercise->Attempts, 1) << "back on top, the exercise takes the click";
        // With Finished set, the end button is expected to go straight back to the chooser, and no
        // question handler is queued.
        exercise->Finished = true;
        pupil.Click(pupil.OnStage(*exercise, exercise->btn_Zakoncz->geometry().center()));
        EXPECT_EQ(pupil.Top(), &chooser);
        checked = true;
        // Escape ends the chooser's loop, so the room's click can return.
        QTest::keyClick(&chooser, Qt::Key_Escape);
    });
    pupil.Click(pupil.OnStage(room, room.TB_Cwicz->geometry().center()));
    EXPECT_TRUE(checked);
    EXPECT_EQ(pupil.Top(), &room);
    // After every screen has closed, only the room remains on the stack.
    EXPECT_EQ(program.PodkladForm().Screens().Screens(), std::vector<Screen*>{&room});
    program.EndProgram();
}

TEST(Stage, AModalScreensCallerResumesOnlyAfterItCloses) {
    DemoProgram demo;
    Program& program = demo.program;
    ASSERT_TRUE(demo.Start()) << demo.Messages();
    bool closed = false;
    QTimer::singleShot(0, &program.NewLoginForm(), [&] {
        EXPECT_TRUE(program.NewLoginForm().isVisible());
        closed = true;
        QTest::mouseClick(program.NewLoginForm().btn_Anuluj, Qt::LeftButton);
    });
    // ShowModal blocks until Anuluj closes the dialog, so "closed" is already true when it
    // returns.
    program.NewLoginForm().ShowModal();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(program.NewLoginForm().isVisible());
    EXPECT_EQ(program.PodkladForm().Screens().Top(), &program.LoginForm());
    program.EndProgram();
}

} // namespace

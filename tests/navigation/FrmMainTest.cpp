/*
 * Drives the main room through a TestProgram. It covers program start, entering the room after
 * sign-in, the button layout, the shared idle stop and restart, the exit question, the exercise
 * timer's narrator comments and a missing button picture. Timer ticks are fired by hand, and the
 * question dialog is answered from a zero-delay timer, so no test waits on real time.
 */
#include "navigation/FrmMain.h"
#include "app/Program.h"
#include "controls/FreshOnMouse.h"
#include "controls/TransparentButton.h"
#include "platform/AnimationClip.h"
#include "shell/FrmZapytanie.h"
#include "shell/SharedServices.h"
#include "support/RecordingNarrators.h"
#include "support/TestProgram.h"
#include "users/FrmLogin.h"

#include <QMetaObject>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

void Fire(QTimer& timer) {
    // Invoked on the timer's own thread, this emits timeout at once instead of waiting for the
    // interval.
    QMetaObject::invokeMethod(&timer, "timeout");
}

// A started program showing the main room, as it does once a pupil has signed in.
class MainRoomTest : public ::testing::Test {
protected:
    void ShowRoom() {
        // The messages shown during start are printed on failure, so a broken installation shows
        // why.
        ASSERT_TRUE(test.CreateAndStart()) << test.messages.shown.join('\n').toStdString();
        program.EnterMainRoom();
    }

    TMainForm& Room() { return program.MainForm(); }
    IdleCycle& Idle() { return program.MainForm().Idle; }

    // Returns all ten clips of the idle cycle so they can be checked together.
    std::vector<AnimationClip*> AllClips() {
        IdleCycle& idle = Idle();
        return {idle.anim_ogien, idle.anim_left,   idle.anim_right,   idle.anim_telefon,
                idle.anim_mysz,  idle.anim_oczyDz, idle.anim_zaoknem, idle.anim_krolik,
                idle.anim_norka, idle.anim_logo};
    }

    TestProgram test;
    Program& program = test.program;
};

TEST_F(MainRoomTest, TenButtonsSitOnTheirHotSpotsWithTheirHints) {
    ShowRoom();
    TMainForm& room = Room();
    EXPECT_EQ(room.size(), QSize(640, 480));
    const struct {
        TTransparentButton* button;
        QPoint place;
        int image;
        const char* hint;
    } cases[] = {
        {room.TB_Multim, {480, 0}, 0, "Multimedia"},
        {room.TB_Ustaw, {509, 176}, 1, "Ustawienia"},
        {room.TB_Cos, {478, 219}, 2, "Słowniki"},
        {room.TB_Cwicz, {581, 222}, 3, "Ćwiczenia"},
        {room.TB_Podrecznik, {512, 352}, 4, "Podręcznik"},
        {room.TB_Koniec, {310, 47}, 5, "Koniec"},
        {room.TB_Wyprac, {75, 342}, 6, "Wzory wypracowań"},
        {room.TB_About, {157, 111}, 7, "O programie"},
        {room.TB_topten, {0, 0}, 8, "Lista najlepszych"},
        {room.TB_TestLit, {0, 150}, 9, "Test z literatury"},
    };
    // All ten buttons share one list of ten images; each button uses the index of its row in the
    // table.
    EXPECT_EQ(room.MyImageList1.Count(), 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        EXPECT_EQ(c.button->geometry(), QRect(c.place, QSize(33, 33)));
        EXPECT_EQ(c.button->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(c.button->BitmapNormal(), c.image);
        EXPECT_EQ(c.button->ImageList(), &room.MyImageList1);
        EXPECT_EQ(c.button->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(c.button->isVisible());
    }
    EXPECT_EQ(room.lbl_anim_logo->geometry(), QRect(488, 296, 73, 49));
    EXPECT_EQ(room.lbl_anim_logo->cursor().shape(), Qt::WhatsThisCursor);
}

TEST_F(MainRoomTest, ShowingTheRoomHidesTheLoginAndArmsTheIdleCycle) {
    ASSERT_TRUE(test.CreateAndStart());
    // Created with the program, but no clip is read before the room needs it.
    for (AnimationClip* clip : AllClips())
        EXPECT_TRUE(clip->fileName().isEmpty());
    EXPECT_FALSE(Idle().SleepTimer.isActive());

    program.EnterMainRoom();
    EXPECT_TRUE(Room().isVisible());
    EXPECT_FALSE(program.LoginForm().isVisible());
    // A pixel in the open part of the room has the background colour, which shows the room was
    // painted.
    EXPECT_EQ(Room().grab().toImage().pixel(250, 300), qRgb(250, 225, 190));
    EXPECT_TRUE(program.Services().IdleArmed());
    EXPECT_TRUE(Idle().SleepTimer.isActive());
    // Entering the room arms a 500 ms wait before the loops start.
    EXPECT_EQ(Idle().SleepTimer.interval(), 500);
    EXPECT_TRUE(test.messages.shown.isEmpty()) << test.messages.shown.join('\n').toStdString();
}

TEST_F(MainRoomTest, TheSharedIdleStopAndRestartDriveTheRoom) {
    ShowRoom();
    SharedServices& services = program.Services();
    Fire(Idle().SleepTimer);
    // The sleep tick starts the fire loop and Timer1.
    EXPECT_TRUE(Idle().anim_ogien->isVisible());
    EXPECT_TRUE(Idle().Timer1.isActive());

    // Re-arming while the cycle runs does nothing.
    services.IdleRestart();
    // IdleRestart arms the sleep timer only while the cycle is stopped.
    EXPECT_FALSE(Idle().SleepTimer.isActive());

    services.IdleStop();
    for (AnimationClip* clip : AllClips())
        EXPECT_FALSE(clip->isVisible()) << clip->fileName().toStdString();
    for (QTimer* timer : {&Idle().Timer1, &Idle().Timer2, &Idle().Timer3, &Idle().Timer4})
        EXPECT_FALSE(timer->isActive());

    services.IdleRestart();
    EXPECT_TRUE(Idle().SleepTimer.isActive());
    Fire(Idle().SleepTimer);
    // After a stop and restart, the next sleep tick starts the loops again.
    EXPECT_TRUE(Idle().anim_left->isVisible());
    EXPECT_TRUE(Idle().anim_left->active());
}

TEST_F(MainRoomTest, AClickOnTheLogoPlaysItOnce) {
    ShowRoom();
    AnimationClip* logo = Idle().anim_logo;
    EXPECT_FALSE(logo->isVisible());
    QTest::mouseClick(Room().lbl_anim_logo, Qt::LeftButton);
    EXPECT_TRUE(logo->isVisible());
    EXPECT_TRUE(logo->active());
    // Playback starts at frame 1, and stopping hides the logo again.
    EXPECT_EQ(logo->currentFrame(), 1);
    logo->stop();
    EXPECT_FALSE(logo->isVisible());
}

TEST(MainRoom, TheExitButtonAsksAndTheRoomWakesUpOnlyIfThePupilStays) {
    using Ask = std::function<void(TMainForm&)>;
    const Ask exitButton = [](TMainForm& room) {
        QTest::mouseClick(room.TB_Koniec, Qt::LeftButton);
    };
    const Ask altF4 = [](TMainForm& room) { QTest::keyClick(&room, Qt::Key_F4, Qt::AltModifier); };
    const struct {
        const char* name;
        Ask ask;
        bool yes;
        bool animatingWhileAsked;
        bool sleepArmedAfter;
    } cases[] = {
        {"exit button, no", exitButton, false, false, true},
        {"exit button, yes", exitButton, true, false, false},
        {"Alt+F4, no", altF4, false, true, false},
    };
    // The exit button stops the idle cycle before asking and re-arms its sleep only on "no".
    // Alt+F4 asks with the cycle still running, so the sleep timer stays off. A "no" beeps once; a
    // "yes" ends the program.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgram test;
        Program& program = test.program;
        ASSERT_TRUE(test.CreateAndStart());
        program.EnterMainRoom();
        IdleCycle& idle = program.MainForm().Idle;
        Fire(idle.SleepTimer);
        bool asked = false;
        bool animating = false;
        // This zero-delay timer fires inside the event loop that runs while c.ask waits for an
        // answer. It sees the question open, notes whether the fire clip is still shown, then
        // presses yes or cancel.
        QTimer::singleShot(0, &program.ZapytanieForm(), [&] {
            TZapytanieForm& dialog = program.ZapytanieForm();
            asked = dialog.isVisible();
            animating = idle.anim_ogien->isVisible();
            QTest::mouseClick(c.yes ? dialog.btn_tak : dialog.btn_Anuluj, Qt::LeftButton);
        });
        c.ask(program.MainForm());
        EXPECT_TRUE(asked);
        EXPECT_EQ(animating, c.animatingWhileAsked);
        EXPECT_EQ(program.Ended(), c.yes);
        EXPECT_EQ(test.messages.beeps, c.yes ? 0 : 1);
        EXPECT_EQ(idle.SleepTimer.isActive(), c.sleepArmedAfter);
    }
}

TEST(MainRoom, AQuarterOfAnHourOnOneExerciseBringsOneCommentPerStart) {
    const struct {
        const char* name;
        std::string flags;
        std::string sex;
        std::set<std::string> possible; // empty: no comment at all
    } cases[] = {
        {"a boy with the narrators on", "000100", "man", {"M_WC_o01", "M_WC_C02"}},
        {"a girl with the narrators on", "000100", "woman", {"M_WC_o01", "M_WC_D01"}},
        {"narrators off", "111001", "man", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgram test;
        Program& program = test.program;
        RecordingNarrators narrators;
        // The settings flags are written before start: "000100" goes with narrators on and
        // "111001" with narrators off.
        test.installation.writeSettings(c.flags);
        ASSERT_TRUE(test.CreateAndStart());
        // From here on, narrator starts are recorded instead of launched.
        program.Services().SetNarratorLauncher(&narrators);
        program.SignedInPupil().UserSex = c.sex;
        QTimer& timer = program.ExerciseTimer();
        timer.start(Program::ExerciseTimerInterval);

        Fire(timer);
        // Two ticks give at most one comment, because the first one sets TimerCommentGiven.
        Fire(timer);
        const std::size_t expected = c.possible.empty() ? 0 : 1;
        ASSERT_EQ(narrators.started.size(), expected);
        // The next exercise start allows one comment again.
        program.Running().TimerCommentGiven = false;
        Fire(timer);
        ASSERT_EQ(narrators.started.size(), 2 * expected);
        for (const RecordingNarrators::Start& start : narrators.started) {
            EXPECT_TRUE(c.possible.count(start.comment)) << start.comment;
            // Every comment in these cases is started with narrator 'M', whatever the pupil's sex.
            EXPECT_EQ(start.narrator, 'M');
        }
        // Commenting does not stop the exercise timer.
        EXPECT_TRUE(timer.isActive());
    }
}

TEST(MainRoomStart, AMissingButtonPictureOfTheRoomRefusesTheStart) {
    TestProgram test;
    test.installation.remove("CD/Ikonki/Main/Cwicz.bmp");
    // Create fails on the missing picture and shows one message naming its full path under the
    // content root.
    EXPECT_FALSE(test.program.Create());
    ASSERT_EQ(test.messages.shown.size(), 1);
    EXPECT_EQ(test.messages.shown.front(),
              QStringLiteral("Nie moge otworzyc pliku : \"%1/Ikonki/Main/Cwicz.bmp\"")
                  .arg(test.installation.contentRoot()));
}

} // namespace

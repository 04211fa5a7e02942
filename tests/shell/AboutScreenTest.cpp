/*
 * Checks the credits screen opened from the room. It shows the credits HTML page in a fixed layout
 * without blocking, stops the room's idle animations while it is up, and restores them and the
 * room's active state when it closes. A missing credits file yields one message and an empty page,
 * and the screen still closes. Alt+F4 on the page beeps and asks whether to quit; cancelling
 * leaves the screen open and the program running.
 */
#include "controls/TransparentButton.h"
#include "htmlview/PageViewer.h"
#include "navigation/FrmMain.h"
#include "shell/FrmAbout.h"
#include "shell/FrmZapytanie.h"
#include "shell/SharedServices.h"
#include "support/TestProgram.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct AboutScreen : ::testing::Test {
    TestProgram test;
    Program& program = test.program;

    // Signs in to the room and presses its "O programie" button.
    TAboutForm& OpenFromRoom() {
        // EXPECT is used rather than ASSERT because ASSERT can only return from a void function,
        // and this helper returns a reference.
        EXPECT_TRUE(test.CreateAndStart());
        program.EnterMainRoom();
        QTest::mouseClick(program.MainForm().TB_About, Qt::LeftButton);
        return program.AboutForm();
    }
    void TearDown() override { program.EndProgram(); }
};

TEST_F(AboutScreen, ShowsTheCreditsPageBesideTheRoomAndCloses) {
    TAboutForm& about = OpenFromRoom();
    // Not modal: the button has returned while the screen is up.
    ASSERT_TRUE(about.isVisible());
    EXPECT_FALSE(about.IsModal());
    EXPECT_EQ(about.FrameViewer1->toPlainText(), QStringLiteral("Zespół Zelmory"));
    EXPECT_EQ(about.FrameViewer1->geometry(), QRect(14, 14, 613, 401));
    EXPECT_EQ(about.btn_Zamknij->pos(), QPoint(577, 422));
    EXPECT_FALSE(program.Services().IdleArmed()) << "the room's animations stop behind it";
    EXPECT_TRUE(test.messages.shown.isEmpty()) << test.messages.shown.join('\n').toStdString();

    QTest::mouseClick(about.btn_Zamknij, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(program.Services().IdleArmed()) << "and come back after it";
    EXPECT_TRUE(program.MainForm().IsActiveScreen());
}

TEST_F(AboutScreen, AMissingCreditsPageIsReportedAndTheScreenStillCloses) {
    // The credits file is removed before the program starts, so the screen finds it missing on
    // opening.
    test.installation.remove("Zelmora/Autorzy/Autorzy.htm");
    TAboutForm& about = OpenFromRoom();
    ASSERT_TRUE(about.isVisible());
    ASSERT_EQ(test.messages.shown.size(), 1);
    EXPECT_TRUE(test.messages.shown.front().startsWith(QStringLiteral("Can't locate file: ")));
    EXPECT_TRUE(test.messages.shown.front().endsWith(QStringLiteral("Autorzy.htm")))
        << test.messages.shown.front().toStdString();
    EXPECT_TRUE(about.FrameViewer1->toPlainText().isEmpty());

    QTest::mouseClick(about.btn_Zamknij, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutScreen, AltF4OnThePageAsksWhetherToQuit) {
    TAboutForm& about = OpenFromRoom();
    bool asked = false;
    // The zero-delay timer fires only once an event loop runs. The expectations show this happens
    // while the question screen is up, where it records that the question is showing and cancels
    // it.
    QTimer::singleShot(0, &program.ZapytanieForm(), [&] {
        asked = program.ZapytanieForm().isVisible();
        QTest::mouseClick(program.ZapytanieForm().btn_Anuluj, Qt::LeftButton);
    });
    QTest::keyClick(about.FrameViewer1, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(asked);
    // Exactly one beep comes with the question.
    EXPECT_EQ(test.messages.beeps, 1);
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(program.Ended());
}

} // namespace

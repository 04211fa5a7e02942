/*
 * Walks the demo installation end to end through the real forms: a new pupil signs up, the
 * handbook opens from the main room, links are followed, an exercise is started from the chooser,
 * and that exercise's book button brings the handbook back. Forms that open modally are answered
 * by WhenShown callbacks registered before the click that shows them. Each check prints the demo's
 * collected messages when it fails.
 */
#include "app/Program.h"
#include "controls/SKDrawList2.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseScreen.h"
#include "htmlview/PageViewer.h"
#include "navigation/FrmMain.h"
#include "navigation/FrmWybCwicz.h"
#include "platform/Codec.h"
#include "reference/FrmPodrecznik.h"
#include "support/DemoProgram.h"
#include "support/WhenShown.h"
#include "users/FrmLogin.h"
#include "users/FrmNewLogin.h"

#include <QLineEdit>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A pupil's walk through the demo's handbook: from the room to the inflection pages and back,
// an exercise of the page started from "Ćwiczenia", and that exercise's own "Podręcznik".
TEST(HandbookDemo, FromTheRoomThroughThePagesToAnExerciseAndBack) {
    DemoProgram demo;
    Program& program = demo.program;
    ASSERT_TRUE(demo.Start()) << demo.Messages();
    const WhenShown signUp(program.NewLoginForm(), [&program] {
        QTest::keyClicks(program.NewLoginForm().Edit1, "Ala");
        QTest::mouseClick(program.NewLoginForm().btn_OK, Qt::LeftButton);
    });
    QTest::mouseClick(program.LoginForm().btn_nowy, Qt::LeftButton);
    ASSERT_TRUE(program.MainForm().isVisible()) << demo.Messages();

    TPodrecznikForm& book = program.PodrecznikForm();
    QTest::mouseClick(program.MainForm().TB_Podrecznik, Qt::LeftButton);
    ASSERT_TRUE(book.isVisible()) << demo.Messages();
    EXPECT_EQ(book.FrameViewer1->CurrentFileName(), "1ST.htm");
    // Emitting anchorClicked follows a link as a click on it would, without having to know where
    // the link sits on the page.
    const auto follow = [&book](const char* page) {
        Q_EMIT book.FrameViewer1->anchorClicked(QUrl(QString::fromLatin1(page)));
    };
    follow("Fleksja.htm");
    follow("Przypadki.htm");
    EXPECT_EQ(book.FrameViewer1->CurrentFileName(), "Przypadki.htm");
    QTest::mouseClick(book.btn_back, Qt::LeftButton);
    EXPECT_EQ(book.FrameViewer1->CurrentFileName(), "Fleksja.htm");
    follow("Przypadki.htm");

    TWybCwiczForm& chooser = program.WybCwiczForm();
    int started = 0;
    int rows = 0;
    const WhenShown choose(chooser, [&] {
        rows = chooser.ListBox1->count();
        // The loop does not stop at a match. started stays 0 when no row names WY001_F, and the
        // ASSERT_GT below reports that.
        for (int row = 0; row < rows; ++row) {
            if (program.Catalogue().Entry(chooser.ListBox1->ItemValue(row)).EntryName ==
                "WY001_F") {
                chooser.ListBox1->setCurrentRow(row);
                started = chooser.ListBox1->ItemValue(row);
            }
        }
        QTest::mouseClick(chooser.btn_OK, Qt::LeftButton);
        // Should the exercise not start, the chooser stays; the checks below then say why.
        if (chooser.isVisible())
            chooser.close();
    });
    QTest::mouseClick(book.Button1, Qt::LeftButton);
    EXPECT_GE(rows, 7);
    ASSERT_GT(started, 0);
    EXPECT_EQ(program.Catalogue().Entry(started).EntryHandbookPage, "Przypadki");
    ExerciseScreen* exercise = program.ActiveExerciseForm();
    ASSERT_NE(exercise, nullptr);
    ASSERT_TRUE(exercise->isVisible()) << demo.Messages();
    EXPECT_FALSE(chooser.isVisible());

    // Opened from the exercise, the handbook is expected on that exercise's page, with "Powrót" as
    // the exit tooltip and no Ćwiczenia button. Closing it leaves the exercise showing.
    QTest::mouseClick(exercise->btn_Book, Qt::LeftButton);
    EXPECT_EQ(book.FrameViewer1->CurrentFileName(), "Przypadki.htm");
    EXPECT_EQ(book.btn_Koniec->toolTip(), QStringLiteral("Powrót"));
    EXPECT_FALSE(book.Button1->isVisible());
    QTest::mouseClick(book.btn_Koniec, Qt::LeftButton);
    EXPECT_FALSE(book.isVisible());
    EXPECT_TRUE(exercise->isVisible());
    // An empty list means no message was recorded anywhere along the walk.
    EXPECT_TRUE(demo.messages.shown.isEmpty()) << demo.Messages();
    program.EndProgram();
}

} // namespace

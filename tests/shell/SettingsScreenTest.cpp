/*
 * Drives the settings screen inside a full test program. Each test writes a settings file with six
 * option flags, starts the program, enters the main room and opens the screen from the room's
 * button. Because that click returns only after the screen has closed, WhileOpen uses WhenShown to
 * run the test's actions while the screen is up. The tests check that a clicked switch takes
 * effect at once and that only the exit button writes the file. They also check how a switch draws
 * its four pictures, and that a failed write is reported and leaves the old file in place.
 */
#include "controls/FreshOnMouse.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseScreen.h"
#include "exercises/wybor2/FrmCw_Wybor2.h"
#include "navigation/FrmMain.h"
#include "shell/FrmUstawienia.h"
#include "shell/FrmZapytanie.h"
#include "shell/ScreenStack.h"
#include "shell/SharedServices.h"
#include "support/FileSizeLimit.h"
#include "support/TestProgram.h"
#include "support/WhenShown.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

// Indexes of the six switches, in the order the settings file lists their options and the flag
// strings give their values. Tag, Switch and Caption take these as indexes.
enum Switch { Info, InfoWave, RavozoreWave, Animki, Intro, Animki2 };

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The settings file as the exit button writes it, with the six option values given.
std::string SettingsText(const MiniInstallation& installation, const std::string& flags) {
    // The keys are in the fixed order of the file's option lines; flag n of the string is written
    // after key n.
    const char* const keys[] = {
        "O_Info=", "O_Info_Wave=", "O_Ravozore_Wave=", "O_Animki=", "O_Intro=", "O_Animki2="};
    // Every line ends in CR LF because ReadBytes compares the written file byte for byte.
    std::string text = "[Main]\r\nCD=" + installation.contentRoot().toStdString() + "\r\n";
    // For example, "111101" gives O_Info=1 through O_Animki=1, then O_Intro=0 and O_Animki2=1.
    for (std::size_t flag = 0; flag < flags.size(); ++flag)
        text += keys[flag] + std::string(1, flags[flag]) + "\r\n";
    return text;
}

// The images are compared rather than the pixmap objects. A null shown pixmap never matches, so a
// switch with no picture cannot pass by equalling an empty label.
bool SameImage(const QPixmap& shown, const QLabel* picture) {
    return !shown.isNull() && shown.toImage() == picture->pixmap().toImage();
}

// A program signed in to its room, over an installation whose settings file is written first.
struct SettingsScreen : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    // Null until Start has run, so every test calls Start before WhileOpen.
    TUstawieniaForm* form = nullptr;
    // Built from the installation's tree. The member is initialised in declaration order, so
    // `test` must be declared before it.
    std::filesystem::path settingsFile = test.installation.tree().path() / "Zelmora" / "Dravik.ini";

    // The flags are written before CreateAndStart so that start-up reads them. EnterMainRoom puts
    // up the room whose TB_Ustaw button opens the screen.
    void Start(const std::string& flags) {
        test.installation.writeSettings(flags);
        ASSERT_TRUE(test.CreateAndStart());
        form = &program.UstawieniaForm();
        program.EnterMainRoom();
    }
    // Opens the screen from the room's button, runs `action` on it while it is up, and returns
    // once it has closed.
    void WhileOpen(std::function<void()> action) {
        // Set inside the callback to prove the screen actually appeared during the click.
        bool ran = false;
        WhenShown whenShown(*form, [&] {
            ran = true;
            action();
            // Closes the screen if the action left it up, so the button click below can return.
            if (form->isVisible())
                form->close();
        });
        QTest::mouseClick(program.MainForm().TB_Ustaw, Qt::LeftButton);
        ASSERT_TRUE(ran) << "the settings screen never came up";
    }
    // Ends the program after each test so that the next test starts from its own fresh run.
    void TearDown() override { program.EndProgram(); }
};

// How the pupil can leave the screen after switching the intro off, and whether the file
// follows.
struct Leaving {
    const char* name;
    std::function<void(TUstawieniaForm&)> leave;
    // Whether leaving this way saves the file. The option change is in force whichever way is
    // taken.
    bool writes;
};

// Three exits to compare: the exit button, the Escape key, and losing window activation.
const Leaving LeavingWays[] = {
    {"exit button",
     [](TUstawieniaForm& form) { QTest::mouseClick(form.btn_Zamknij, Qt::LeftButton); }, true},
    {"Escape", [](TUstawieniaForm& form) { QTest::keyClick(&form, Qt::Key_Escape); }, false},
    {"another program takes the focus",
     [](TUstawieniaForm& form) {
         // Tells the screen's stack that the window lost activation, as happens when another
         // application is raised.
         ScreenStack::Of(form.parentWidget())->WindowActivationChanged(false);
     },
     false},
};

// Each way gets its own TestProgram and installation, so each starts again from "111111" and a
// fresh file.
TEST(SettingsScreenLeaving, TheIntroSwitchedOffIsWrittenOnlyWhenLeftThroughTheExitButton) {
    for (const Leaving& way : LeavingWays) {
        SCOPED_TRACE(way.name);
        TestProgram run;
        run.installation.writeSettings("111111");
        const std::filesystem::path file =
            run.installation.tree().path() / "Zelmora" / "Dravik.ini";
        // The snapshot is taken before start-up, so any later write shows up as a difference.
        const std::string before = ReadBytes(file);
        ASSERT_TRUE(run.CreateAndStart());
        run.program.EnterMainRoom();
        TUstawieniaForm& screen = run.program.UstawieniaForm();
        bool idleWhileOpen = true;
        bool closed = false;
        WhenShown whenShown(screen, [&] {
            // Read while the screen is up, to see that the room's idle cycle was stopped behind
            // it.
            idleWhileOpen = run.program.Services().IdleArmed();
            // Turns the intro option, flag five, from on to off.
            QTest::mouseClick(screen.img_intro, Qt::LeftButton);
            way.leave(screen);
            // Records whether the leaving way itself closed the screen, before the unconditional
            // close below.
            closed = !screen.isVisible();
            // Closed here all the same when it stayed, so that the room's button returns.
            screen.close();
        });
        QTest::mouseClick(run.program.MainForm().TB_Ustaw, Qt::LeftButton);

        EXPECT_TRUE(closed);
        EXPECT_FALSE(idleWhileOpen) << "the room's animations stop behind the screen";
        EXPECT_TRUE(run.program.Services().IdleArmed()) << "and come back after it";
        // In force for the rest of the run either way.
        EXPECT_FALSE(run.program.CurrentSettings().O_Intro);
        EXPECT_TRUE(run.program.CurrentSettings().O_Animki);
        // "111101" is the starting "111111" with only O_Intro switched off.
        EXPECT_EQ(ReadBytes(file), way.writes ? SettingsText(run.installation, "111101") : before);
        EXPECT_TRUE(run.messages.shown.isEmpty()) << run.messages.shown.join('\n').toStdString();
        // Ended inside the loop because each iteration created its own program.
        run.program.EndProgram();
    }
}

// Each switch stands for its own option and line of the file.
TEST_F(SettingsScreen, EverySwitchIsStoredOnItsOwnLine) {
    // Changes carry over from row to row, because each round leaves through the exit button. Each
    // row's expected file is therefore the previous row's file with one more flag flipped. For
    // example, "010101" becomes "110101" after O_Info, then "100101" after O_Info_Wave.
    Start("010101");
    struct Row {
        const char* name;
        TFreshOnMouseImage* image;
        const char* written;
    };
    const Row rows[] = {
        {"O_Info", form->img_info, "110101"},
        {"O_Info_Wave", form->img_czytaj_info, "100101"},
        {"O_Ravozore_Wave", form->img_czytaj_rady, "101101"},
        {"O_Animki", form->img_animki, "101001"},
        {"O_Intro", form->img_intro, "101011"},
        {"O_Animki2", form->img_animki2, "101010"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WhileOpen([&] {
            QTest::mouseClick(row.image, Qt::LeftButton);
            QTest::mouseClick(form->btn_Zamknij, Qt::LeftButton);
        });
        // The whole file is compared, so a flip that landed on the wrong line or touched another
        // line fails here.
        EXPECT_EQ(ReadBytes(settingsFile), SettingsText(test.installation, row.written));
    }
}

TEST_F(SettingsScreen, TheSwitchesShowTheSettingsInForceWithTheirTags) {
    // The tags read back on the screen must match these flags: 1, 0, 0, 1, 1, 0.
    Start("100110");
    WhileOpen([&] {
        const int expected[] = {1, 0, 0, 1, 1, 0};
        for (int index = 0; index < TUstawieniaForm::SwitchCount; ++index) {
            EXPECT_EQ(form->Tag(index), expected[index]) << index;
            EXPECT_TRUE(SameImage(form->Switch(index)->pixmap(),
                                  expected[index] == 1 ? form->img_True : form->Img_False))
                << index;
            // Switch n sits 36 pixels below the one before it. For example, index 5 is at y = 20 +
            // 180 = 200.
            EXPECT_EQ(form->Switch(index)->geometry(), QRect(8, 20 + 36 * index, 23, 23));
            EXPECT_EQ(form->Caption(index)->x(), 40);
            // Each caption's right edge must lie within the form, so no caption is cut off.
            EXPECT_LE(form->Caption(index)->geometry().right(), form->width())
                << "caption cut off: " << form->Caption(index)->text().toStdString();
        }
        EXPECT_EQ(form->Caption(Info)->text(),
                  QStringLiteral("Wyświetlaj ikonę „jak rozwiązać ćwiczenie?“"));
        EXPECT_EQ(
            form->Caption(Animki2)->text(),
            QStringLiteral("Wyświetlaj animacje z komentarzem bohaterów (na koniec ćwiczenia)."));
        // The last caption runs beside the exit button, not under it.
        EXPECT_FALSE(form->Caption(Animki2)->geometry().intersects(form->btn_Zamknij->geometry()));
        // Fixed form size and exit-button position, which the caption overlap check above depends
        // on.
        EXPECT_EQ(form->size(), QSize(523, 261));
        EXPECT_EQ(form->btn_Zamknij->pos(), QPoint(467, 202));
        EXPECT_EQ(form->btn_Zamknij->toolTip(), QStringLiteral("Wyjście"));
        EXPECT_EQ(form->img_intro->cursor().shape(), Qt::PointingHandCursor);
    });
}

// What a switch shows as the mouse comes, presses and goes.
TEST_F(SettingsScreen, TheSwitchShowsItsStateAndTheMouseOverIt) {
    Start("000000");
    struct Row {
        const char* name;
        bool on;
        std::function<void(TFreshOnMouseImage*)> act;
        // Pointer to the form's picture label that the switch should be showing after the action.
        QLabel* TUstawieniaForm::*picture;
        int tag;
    };
    // The point (11, 11) lies inside the 23 by 23 switch.
    const auto enter = [](TFreshOnMouseImage* image) { QTest::mouseMove(image, QPoint(11, 11)); };
    const auto press = [enter](TFreshOnMouseImage* image) {
        enter(image);
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(11, 11));
    };
    const auto pressAndLeave = [press, this](TFreshOnMouseImage* image) {
        press(image);
        // (300, 250) is a point on the form away from every switch, so the mouse leaves the
        // switch.
        QTest::mouseMove(form, QPoint(300, 250));
    };
    const auto enterAndLeave = [enter, this](TFreshOnMouseImage* image) {
        enter(image);
        QTest::mouseMove(form, QPoint(300, 250));
    };
    // Hovering shows Img_OnMouse for an off switch and Img_OnMouse2 for an on one. A press flips
    // both the tag and the picture.
    const Row rows[] = {
        {"off under the mouse", false, enter, &TUstawieniaForm::Img_OnMouse, 0},
        {"on under the mouse", true, enter, &TUstawieniaForm::Img_OnMouse2, 1},
        {"off, mouse gone again", false, enterAndLeave, &TUstawieniaForm::Img_False, 0},
        {"on, mouse gone again", true, enterAndLeave, &TUstawieniaForm::img_True, 1},
        {"off pressed: on under the mouse", false, press, &TUstawieniaForm::Img_OnMouse2, 1},
        {"on pressed: off under the mouse", true, press, &TUstawieniaForm::Img_OnMouse, 0},
        {"off pressed, mouse gone: on", false, pressAndLeave, &TUstawieniaForm::img_True, 1},
        {"on pressed, mouse gone: off", true, pressAndLeave, &TUstawieniaForm::Img_False, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The option is set through ApplySettings before opening, so each row starts from its own
        // state whatever the previous row left.
        Settings settings = program.CurrentSettings();
        settings.O_Animki = row.on;
        program.ApplySettings(settings);
        WhileOpen([&] {
            // Moving away first clears any hover look left over from an earlier row.
            QTest::mouseMove(form, QPoint(300, 250));
            row.act(form->img_animki);
            EXPECT_EQ(form->Tag(Animki), row.tag);
            EXPECT_TRUE(SameImage(form->img_animki->pixmap(), (*form).*row.picture));
            // Escape leaves without writing the file, yet the check below expects the clicked
            // value to stay in force.
            QTest::keyClick(form, Qt::Key_Escape);
        });
        EXPECT_EQ(program.CurrentSettings().O_Animki, row.tag == 1);
    }
}

TEST_F(SettingsScreen, TheFourPicturesAreATickedAndAnEmptyBoxInTwoLooks) {
    Start("000000");
    const QImage on = form->img_True->pixmap().toImage();
    const QImage off = form->Img_False->pixmap().toImage();
    const QImage onHover = form->Img_OnMouse2->pixmap().toImage();
    const QImage offHover = form->Img_OnMouse->pixmap().toImage();
    for (const QImage* picture : {&on, &off, &onHover, &offHover}) {
        // The size is divided by the device pixel ratio, so the 23 by 23 check holds on scaled
        // displays.
        EXPECT_EQ(picture->size() / picture->devicePixelRatio(), QSize(23, 23));
    }
    EXPECT_NE(on, off);
    EXPECT_NE(on, onHover);
    EXPECT_NE(off, offHover);
    EXPECT_NE(onHover, offHover);
    // The tick crosses the middle of the box; an empty box is plain there.
    const QPoint middle = QPoint(9, 12) * on.devicePixelRatio();
    // The on picture's green must exceed its red by more than 60 at that point.
    EXPECT_GT(qGreen(on.pixel(middle)), qRed(on.pixel(middle)) + 60);
    EXPECT_EQ(off.pixel(middle), qRgb(255, 255, 255));
    // The source label stays hidden; its pixmap is only copied onto the switches.
    EXPECT_FALSE(form->img_True->isVisibleTo(form));
}

TEST_F(SettingsScreen, TheHowToButtonFollowsAtOnceExceptOnTheMultipleChoiceScreen) {
    // O_Info starts on, so every exercise kind shows btn_Info before the screen opens.
    Start("100000");
    const auto infoShown = [this](int kind) {
        return !program.ExerciseForm(kind)->btn_Info->isHidden();
    };
    // Exercise kinds are numbered from 1 to KindCount.
    for (int kind = 1; kind <= KindCount; ++kind)
        ASSERT_TRUE(infoShown(kind)) << kind;
    WhileOpen([&] {
        // Turning O_Info off hides the button at once on every kind except TCW_Wybor2Form, which
        // keeps it.
        QTest::mouseClick(form->img_info, Qt::LeftButton);
        for (int kind = 1; kind <= KindCount; ++kind) {
            const bool multipleChoice =
                dynamic_cast<TCW_Wybor2Form*>(program.ExerciseForm(kind)) != nullptr;
            EXPECT_EQ(infoShown(kind), multipleChoice) << kind;
        }
        QTest::mouseClick(form->img_info, Qt::LeftButton);
        for (int kind = 1; kind <= KindCount; ++kind)
            EXPECT_TRUE(infoShown(kind)) << kind;
        // A third click leaves O_Info off, and Escape keeps that in force, as the final check
        // expects.
        QTest::mouseClick(form->img_info, Qt::LeftButton);
        QTest::keyClick(form, Qt::Key_Escape);
    });
    EXPECT_FALSE(program.CurrentSettings().O_Info);
}

TEST_F(SettingsScreen, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    Start("111111");
    const std::string before = ReadBytes(settingsFile);
    bool limited = false;
    WhileOpen([&] {
        QTest::mouseClick(form->img_intro, Qt::LeftButton);
        // The limit holds only while `full` exists, which ends with this lambda, so the second
        // WhileOpen writes normally.
        FileSizeLimit full(16);
        limited = full.Active();
        QTest::mouseClick(form->btn_Zamknij, Qt::LeftButton);
    });
    // If the limit never took hold, the write would succeed and the checks below would prove
    // nothing.
    ASSERT_TRUE(limited);
    EXPECT_EQ(ReadBytes(settingsFile), before);
    // There must be exactly one message, naming the file and stating the failed write.
    ASSERT_EQ(test.messages.shown.size(), 1);
    EXPECT_TRUE(test.messages.shown.front().contains(QStringLiteral("Dravik.ini")))
        << test.messages.shown.front().toStdString();
    EXPECT_TRUE(test.messages.shown.front().contains(QStringLiteral("nie można zapisać")))
        << test.messages.shown.front().toStdString();
    EXPECT_FALSE(program.CurrentSettings().O_Intro) << "the change stays in force";
    // Once the disk has room again, leaving through the button writes it.
    WhileOpen([&] { QTest::mouseClick(form->btn_Zamknij, Qt::LeftButton); });
    // The intro change made earlier is still in force, so this write records "111101".
    EXPECT_EQ(ReadBytes(settingsFile), SettingsText(test.installation, "111101"));
}

TEST_F(SettingsScreen, AltF4AsksWhetherToQuitAndWritesNothing) {
    Start("111111");
    const std::string before = ReadBytes(settingsFile);
    bool asked = false;
    WhileOpen([&] {
        QTest::mouseClick(form->img_intro, Qt::LeftButton);
        // The zero-delay timer fires only once the Alt+F4 handling has started, while the question
        // is up. It records that the question was visible and cancels it.
        QTimer::singleShot(0, &program.ZapytanieForm(), [&] {
            asked = program.ZapytanieForm().isVisible();
            QTest::mouseClick(program.ZapytanieForm().btn_Anuluj, Qt::LeftButton);
        });
        QTest::keyClick(form, Qt::Key_F4, Qt::AltModifier);
    });
    EXPECT_TRUE(asked);
    // Alt+F4 also gives one beep, and the program must not end.
    EXPECT_EQ(test.messages.beeps, 1);
    EXPECT_FALSE(program.Ended());
    EXPECT_EQ(ReadBytes(settingsFile), before);
}

TEST_F(SettingsScreen, TheSettingsWrittenAreThoseTheNextStartReads) {
    // Clicking Info (1 to 0) and Info_Wave (0 to 1), then exiting, writes "011010". The fresh
    // program must read that back.
    Start("101010");
    WhileOpen([&] {
        QTest::mouseClick(form->img_info, Qt::LeftButton);
        QTest::mouseClick(form->img_czytaj_info, Qt::LeftButton);
        QTest::mouseClick(form->btn_Zamknij, Qt::LeftButton);
    });
    program.EndProgram();

    RecordingMessages messages;
    // A second Program over the same install root, with its own message recorder, reads the file
    // as a real next start would.
    Program again(test.installation.installRoot(), messages);
    ASSERT_TRUE(again.Create());
    again.Start();
    const Settings& read = again.CurrentSettings();
    EXPECT_FALSE(read.O_Info);
    EXPECT_TRUE(read.O_Info_Wave);
    EXPECT_TRUE(read.O_Ravozore_Wave);
    EXPECT_FALSE(read.O_Animki);
    EXPECT_TRUE(read.O_Intro);
    EXPECT_FALSE(read.O_Animki2);
    for (int kind = 1; kind <= KindCount; ++kind) {
        // With O_Info read as off, every kind except the multiple-choice form must start with
        // btn_Info hidden.
        if (dynamic_cast<TCW_Wybor2Form*>(again.ExerciseForm(kind)) == nullptr) {
            EXPECT_TRUE(again.ExerciseForm(kind)->btn_Info->isHidden()) << kind;
        }
    }
    again.EndProgram();
}

} // namespace

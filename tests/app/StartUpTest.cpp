/*
 * Checks Program's start-up, its refusals and its ways of quitting against a fresh TestProgram
 * installation in a temporary tree. Start-up tests edit or remove one installation file, then
 * check Create's result and the messages shown. Quit tests answer the question dialog through
 * answerQuestionWith, which queues its click before ConfirmQuit or a close request opens the
 * dialog's loop. The beep counter and the bytes of the pupil's results file show what each answer
 * did. Settings are written before CreateAndStart and rewritten later to show that they are read
 * again.
 */
#include "app/Program.h"
#include "controls/MyImageList.h"
#include "controls/TransparentButton.h"
#include "shell/FrmPodklad.h"
#include "shell/FrmZapytanie.h"
#include "support/FileSizeLimit.h"
#include "support/TestProgram.h"
#include "support/WindowSystem.h"
#include "users/FrmLogin.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

// Reads in binary mode with no newline translation, so the expected strings must carry their
// "\r\n" to compare equal.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Each case removes one file and expects Create to fail with exactly one message, either the fixed
// text or a text containing "mentions".
TEST(StartUp, RefusesToRunWithoutItsFiles) {
    const struct {
        const char* name;
        const char* removed;
        QString message; // empty: compared by the file name it must contain
        const char* mentions;
    } cases[] = {
        {"no content", "CD/Back/About.bmp",
         QStringLiteral("Włóż płytę CD-ROM z programem do napędu"), ""},
        {"no system files", "Zelmora/Ravozore/X001_WS.txt",
         QStringLiteral("Brak plików systemowych, proszę powtórzyć instalację"), ""},
        {"no settings file", "Zelmora/Dravik.ini", QString(), "Dravik.ini"},
        {"no button picture", "CD/Ikonki/Nowy.bmp", QString(), "Nie moge otworzyc pliku : \""},
        {"no catalogue", "Zelmora/_Spis.txt", QString(), "_Spis.txt"},
        {"no multimedia index", "Zelmora/_FN_1.txt", QString(), "_FN_1.txt"},
    };
    for (const auto& c : cases) {
        // A new installation for every case, so only one file is missing at a time.
        TestProgram test;
        test.installation.remove(c.removed);
        const QStringList& messages = test.messages.shown;
        EXPECT_FALSE(test.program.Create()) << c.name;
        ASSERT_EQ(messages.size(), 1) << c.name;
        if (!c.message.isEmpty())
            EXPECT_EQ(messages.front(), c.message) << c.name;
        else
            EXPECT_TRUE(messages.front().contains(QString::fromUtf8(c.mentions)))
                << c.name << ": " << messages.front().toStdString();
    }
}

TEST(StartUp, AMissingButtonPictureIsNamedInTheImageListsWords) {
    TestProgram test;
    test.installation.remove("CD/Ikonki/Nowy.bmp");
    ASSERT_FALSE(test.program.Create());
    // The message must hold the full path, built from the installation's content root.
    EXPECT_EQ(test.messages.shown.value(0),
              QStringLiteral("Nie moge otworzyc pliku : \"%1/Ikonki/Nowy.bmp\"")
                  .arg(test.installation.contentRoot()));
}

TEST(StartUp, AShortSettingsFileIsNamedWithItsMissingLine) {
    TestProgram test;
    test.installation.tree().write("Zelmora/Dravik.ini", "[Main]\r\nCD=/x\r\nO_Info=1\r\n");
    EXPECT_FALSE(test.program.Create());
    const QStringList& messages = test.messages.shown;
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("Dravik.ini")));
    EXPECT_TRUE(messages.front().contains(QStringLiteral("wiersz 4")));
}

TEST(StartUp, TheCatalogueIsReadOnceAtStartOrTheStartIsRefused) {
    TestProgram test;
    // A single catalogue line gives a count of 1, and its title must come out as the assertion
    // expects.
    test.installation.tree().write("Zelmora/_Spis.txt", "nie_F =Pisownia. nie=x=(nie)= =2=\r\n");
    ASSERT_TRUE(test.program.Create());
    ASSERT_EQ(test.program.Catalogue().Count(), 1);
    EXPECT_EQ(test.program.Catalogue().Entry(1).EntryTitle, "Pisownianie");

    TestProgram broken;
    broken.installation.tree().write("Zelmora/_Spis.txt", "\r\nskladnik_F =.B =x=(s)= =1=\r\n");
    EXPECT_FALSE(broken.program.Create());
    ASSERT_EQ(broken.messages.shown.size(), 1);
    EXPECT_TRUE(broken.messages.shown.front().contains(QStringLiteral("_Spis.txt (wiersz 2)")))
        << broken.messages.shown.front().toStdString();
}

TEST(StartUp, ShowsTheLoginBackgroundOverTheBlackBackdrop) {
    TestProgram test;
    Program& program = test.program;
    test.installation.writeSettings("101010");
    ASSERT_TRUE(test.CreateAndStart()) << test.messages.shown.join('\n').toStdString();
    // There are 34 frames, so the last index is 33, and that frame must be 33 pixels wide.
    EXPECT_EQ(program.SharedIcons().Count(), 34);
    EXPECT_EQ(program.SharedIcons().FrameWidth(33), 33);
    EXPECT_TRUE(program.PodkladForm().isVisible());
    EXPECT_TRUE(program.LoginForm().isVisible());
    EXPECT_EQ(program.LoginForm().size(), QSize(337, 194));
    // (168, 97) is the middle of the 337×194 login screen; (5, 5) on the stage lies outside it, on
    // the black backdrop.
    EXPECT_EQ(program.LoginForm().grab().toImage().pixel(168, 97), qRgb(40, 160, 220));
    EXPECT_EQ(program.PodkladForm().grab().toImage().pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_TRUE(program.CurrentSettings().O_Info);
    EXPECT_FALSE(program.CurrentSettings().O_Info_Wave);
    EXPECT_TRUE(program.CurrentSettings().O_Intro);
    EXPECT_TRUE(test.messages.shown.isEmpty()) << test.messages.shown.join('\n').toStdString();

    // Every showing of the login screen reads the settings again.
    test.installation.writeSettings("010101");
    // Hiding and showing again makes the login screen reread the settings, so the flags now follow
    // the new string.
    program.LoginForm().hide();
    program.LoginForm().show();
    EXPECT_FALSE(program.CurrentSettings().O_Info);
    EXPECT_TRUE(program.CurrentSettings().O_Animki2);
    program.EndProgram();
}

TEST(StartUp, TheIntroProgramRunsToItsEndBeforeTheLoginBackground) {
    TestProgram test;
    test.installation.writeSettings("000010");
    const auto marker = test.installation.tree().path() / "intro-ran";
    // The script sleeps before it writes the marker. If the marker exists as soon as
    // CreateAndStart returns, the start waited for the script to finish.
    const auto intro = test.installation.tree().write(
        "CD/Intro/intro.exe", "#!/bin/sh\nsleep 0.3\necho done > '" + marker.string() + "'\n");
    // Owner permissions make the script executable, so it can run as the intro.
    std::filesystem::permissions(intro, std::filesystem::perms::owner_all);
    Program& program = test.program;
    ASSERT_TRUE(test.CreateAndStart());
    EXPECT_TRUE(std::filesystem::exists(marker));
    EXPECT_TRUE(program.LoginForm().isEnabled());
    EXPECT_EQ(program.LoginForm().grab().toImage().pixel(168, 97), qRgb(40, 160, 220));
    program.EndProgram();
}

const QString QuitQuestion = QStringLiteral("Czy na pewno chcesz zakończyć działanie programu ?");

// Answers the next question dialog with one of its buttons once it is up; `then` runs right
// after, before the dialog's loop ends.
void answerQuestionWith(Program& program, bool yes, const QString& question = QuitQuestion,
                        const std::function<void()>& then = {}) {
    // "question" and "then" are copied into the lambda because it runs after this function has
    // returned. Using the dialog as the timer's context drops the call if the dialog is destroyed
    // first.
    QTimer::singleShot(0, &program.ZapytanieForm(), [&program, yes, question, then] {
        TZapytanieForm& dialog = program.ZapytanieForm();
        // An ASSERT failing in this void lambda returns only from the lambda, not from the test.
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Label1->text(), question);
        QTest::mouseClick(yes ? dialog.btn_tak : dialog.btn_Anuluj, Qt::LeftButton);
        if (then)
            then();
    });
}

TEST(StartUp, QuittingAsksFirst) {
    TestProgram test;
    Program& program = test.program;
    ASSERT_TRUE(test.CreateAndStart());

    answerQuestionWith(program, false);
    program.ConfirmQuit();
    EXPECT_FALSE(program.Ended());
    // A declined question beeps once; the window-system close below adds a second beep. The count
    // stays at 2 after Yes, so only a question that is not answered yes beeps.
    EXPECT_EQ(test.messages.beeps, 1);
    EXPECT_TRUE(program.LoginForm().isVisible());
    EXPECT_FALSE(program.ZapytanieForm().isVisible());

    // Closing the question through the window system is no answer either.
    QTimer::singleShot(0, &program.ZapytanieForm(),
                       [&program] { RequestCloseFromWindowSystem(program.ZapytanieForm()); });
    program.ConfirmQuit();
    EXPECT_FALSE(program.Ended());
    EXPECT_EQ(test.messages.beeps, 2);

    answerQuestionWith(program, true);
    program.ConfirmQuit();
    EXPECT_TRUE(program.Ended());
    EXPECT_EQ(test.messages.beeps, 2);
    EXPECT_FALSE(program.LoginForm().isVisible());
    EXPECT_FALSE(program.PodkladForm().isVisible());
}

// On a full disk the pupil is told, may stay to free some space, and finds the old results
// whole; the next quit saves them.
TEST(StartUp, QuittingWithResultsThatCannotBeSavedAsksAgain) {
    TestProgram test;
    const TempTree& tree = test.installation.tree();
    tree.write("Zelmora/_Spis.txt", "rzeczownik_F =Rzeczownik=x=(s)= =2=\r\n");
    tree.write("Zelmora/Login/Logosy.txt", "Ola=1=2=woman\r\n");
    const std::string old = "rzeczownik_F=50=01-02-03=1=8=\r\n";
    const auto results = tree.write("Zelmora/Login/1/dane.txt", old);
    Program& program = test.program;
    ASSERT_TRUE(test.CreateAndStart());
    // Raising the run count to 2 makes the row to be saved differ from the old file in that one
    // field, as the final bytes show.
    ASSERT_TRUE(program.LoginForm().SignIn(0));
    program.Results().Row(1).ResultRuns = 2;

    const QString unsaved =
        QStringLiteral("Wyniki nie zostały zapisane. Czy mimo to zakończyć działanie programu ?");
    {
        // The 16-byte limit is well under the 31 bytes of the results row, so saving fails while
        // this scope lasts.
        const FileSizeLimit full(16);
        ASSERT_TRUE(full.Active());
        // Yes to quitting; then, before that dialog's loop ends, a No is queued for the
        // unsaved-results question that follows the failed save.
        answerQuestionWith(program, true, QuitQuestion,
                           [&program, unsaved] { answerQuestionWith(program, false, unsaved); });
        program.ConfirmQuit();
    }
    EXPECT_FALSE(program.Ended());
    ASSERT_EQ(test.messages.shown.size(), 1);
    EXPECT_TRUE(test.messages.shown[0].contains(QStringLiteral("dane.txt")));
    // The failed save must leave the old file byte for byte, and it must be named in the single
    // message.
    EXPECT_EQ(FileBytes(results), old);

    answerQuestionWith(program, true);
    program.ConfirmQuit();
    EXPECT_TRUE(program.Ended());
    // The limit was lifted at the end of its scope, so this quit writes the row with the new run
    // count.
    EXPECT_EQ(FileBytes(results), "rzeczownik_F=50=01-02-03=2=8=\r\n");
}

class AskingScreen : public Screen {
public:
    // AskToQuit makes every close of this screen, whether by Alt+F4 or by the window system, ask
    // the quit question first.
    explicit AskingScreen(Program& program)
        : Screen(program.Kit(), QSize(640, 480), QuitRule::AskToQuit, &program.PodkladForm()) {}
};

TEST(StartUp, AltF4AndTheWindowSystemsCloseFollowEachScreensRule) {
    TestProgram test;
    Program& program = test.program;
    ASSERT_TRUE(test.CreateAndStart());
    AskingScreen screen(program);
    screen.show();

    // A screen that asks: the window stays unless the question is answered yes.
    answerQuestionWith(program, false);
    QTest::keyClick(&screen, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(screen.isVisible());
    answerQuestionWith(program, false);
    RequestCloseFromWindowSystem(screen);
    EXPECT_TRUE(screen.isVisible());
    // Both closes were declined, and each declined question added one beep.
    EXPECT_EQ(test.messages.beeps, 2);
    EXPECT_FALSE(program.Ended());

    // Alt+F4 with another modifier is not Alt+F4.
    QTest::keyClick(&screen, Qt::Key_F4, Qt::AltModifier | Qt::ShiftModifier);
    // No question is queued here; the unchanged count shows that Shift+Alt+F4 opened none.
    EXPECT_EQ(test.messages.beeps, 2);

    // The login screen closes, and with it the program.
    QTest::keyClick(&program.LoginForm(), Qt::Key_F4, Qt::AltModifier);
    // The login screen's Alt+F4 ends the program without a queued answer.
    EXPECT_TRUE(program.Ended());
    EXPECT_FALSE(program.LoginForm().isVisible());
}

TEST(StartUp, ClosingTheBackdropEndsAtOnce) {
    TestProgram test;
    Program& program = test.program;
    ASSERT_TRUE(test.CreateAndStart());
    RequestCloseFromWindowSystem(program.PodkladForm());
    EXPECT_TRUE(program.Ended());
    // No answer is queued and no beep is counted, so closing the backdrop asks nothing.
    EXPECT_EQ(test.messages.beeps, 0);
}

} // namespace

/*
 * Runs the real exercise, test and literature choosers inside a TestProgram started on a temporary
 * installation. Its catalogue, descriptor and spaces files are written in SetUp. The choosers are
 * modal, so each check is queued with a zero-delay timer that fires inside the chooser's own event
 * loop. The checks then drive it with QTest clicks and keys before it is closed. They cover list
 * contents and order, the area switches, the statistics labels and the three ways to start an
 * exercise. They also cover the result rows and points a start changes, the idle animation calls
 * and Alt+F4.
 */
#include "controls/FreshOnMouse.h"
#include "controls/SKDrawList2.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseScreen.h"
#include "navigation/EntryStart.h"
#include "navigation/FrmWybCwicz.h"
#include "navigation/FrmWybTest.h"
#include "navigation/FrmWybTestLit.h"
#include "platform/Codec.h"
#include "platform/MediaPlayer.h"
#include "shell/FrmPodklad.h"
#include "shell/FrmZapytanie.h"
#include "shell/ScreenStack.h"
#include "shell/SharedServices.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Failures show texts as texts.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Entries of every area, an exercise of no area, a test of each of two areas (one with a
// component), a literature test, and an exercise whose files are missing. The ones that start
// share one small spaces exercise.
const char* const Catalogue[] = {
    "nie_F =Pisownia nie=x=(nie)= =2=",                  // 1
    "zdanie_S =Zdania złożone=x=(s)= =2=",               // 2
    "wyraz_SL =Budowa słowa=x=(s)= =2=",                 // 3
    "gloska_FO =Akcent i głoski=x=(s)= =2=",             // 4
    "wiersz =Rytm wiersza=x=(s)= =2=",                   // 5
    "test_F =Test z odmiany=x=(s)= =2=",                 // 6
    "nie_F =.B składnik testu=x=(s)= =2=",               //   its component
    "testzd_S =Test ze składni=x=(s)= =2=",              // 7
    "lit1 =Test sprawdzający - literatura 1=x=(s)= =2=", // 8
    "brak_F =Brakujące ćwiczenie=x=(s)= =2=",            // 9
};

// Contents of the .spc file that every startable entry shares.
const char* const SpacjeFile = "Ile linii: 1\r\n"
                               "Ala *$niema*kota.*nie ma*\r\n";

// The .fcs descriptor shared by the same entries. Its "Tlo:tlo01" line is why SetUp saves a
// tlo01.bmp in each area folder.
const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Popraw pisownię.\r\n"
                               "Ramka:30,120,500,300\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Nieuzywany\r\n"
                               "Dobre rady: 0\r\n"
                               "R: Spacje\r\n";

// Key passed to Program::ExerciseForm for the screen that starting a startable entry is expected
// to show.
constexpr int SpacjeKind = 12;

// Keeps each idle-animation call as text, in order, so a test can compare the whole sequence at
// once.
class RecordingIdle final : public IdleAnimations {
public:
    void StopIdleAnimations() override { events.push_back("stop"); }
    // The delay is kept in the text, so "arm 500" in the tests is the delay the program asked for.
    void ArmSleepTimer(int milliseconds) override {
        events.push_back("arm " + std::to_string(milliseconds));
    }
    std::vector<std::string> events;
};

// The installation files are written in the ToCp1250 encoding, so the Polish titles must be
// encoded before they are written.
std::string Bytes(const char* utf8) {
    return ToCp1250(QString::fromUtf8(utf8));
}

// Texts of every row from top to bottom, to compare against the expected sorted list.
QStringList Rows(const TSKDrawList2& list) {
    QStringList rows;
    for (int row = 0; row < list.count(); ++row)
        rows.append(list.item(row)->text());
    return rows;
}

QStringList Utf8List(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

// As the window system delivers a double click: a click, then the second press as a double
// click.
void DoubleClickRow(TSKDrawList2& list, int row) {
    // The item's centre in the list's coordinates. The clicks go to the viewport, which receives
    // mouse input for the rows.
    const QPoint centre = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
}

// The start of an exercise records today's date in ShortDate form, so expected dates are built the
// same way.
std::string Today() {
    const QDate today = QDate::currentDate();
    return ShortDate(today.year(), today.month(), today.day());
}

// Each test gets a fresh program and installation. Entry 9 ("brak_F") gets no descriptor, so
// starting it is expected to fail.
struct ChoosersFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    RecordingIdle idle;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        std::string catalogue;
        for (const char* line : Catalogue)
            catalogue += Bytes(line) + "\r\n";
        tree.write("Zelmora/_Spis.txt", catalogue);
        // Only these four entries get a descriptor and spaces file. The chooser lists the others
        // but could not start them.
        for (const char* name : {"1_FL/nie_F", "1_FL/test_F", "2_SK/testzd_S", "5_Lit/lit1"}) {
            tree.write(std::string("Zelmora/") + name + ".fcs", Bytes(Descriptor));
            tree.write(std::string("Zelmora/") + name + ".spc", SpacjeFile);
        }
        QImage background(640, 480, QImage::Format_RGB32);
        background.fill(qRgb(250, 250, 230));
        for (const char* folder : {"CD/1_FL", "CD/2_SK", "CD/5_Lit"}) {
            std::filesystem::create_directories(tree.path() / folder);
            background.save(QString::fromStdString((tree.path() / folder / "tlo01.bmp").string()),
                            "BMP");
        }
        // On failure, the messages the program showed while starting explain why.
        ASSERT_TRUE(test.CreateAndStart()) << test.messages.shown.join('\n').toStdString();
        // The recorder is installed after the start, so its events hold only what the tests cause.
        program.Services().SetIdleAnimations(&idle);
    }

    TWybCwiczForm& exercises() { return program.WybCwiczForm(); }
    ExerciseScreen& spacje() { return *program.ExerciseForm(SpacjeKind); }

    // Opens a chooser through `open`, which returns once it has closed; `whileUp` runs with
    // the chooser up, then Escape closes it if it is still open.
    static void WhileOpen(QWidget& chooser, const std::function<void()>& open,
                          const std::function<void()>& whileUp) {
        // The chooser is the timer's context, so the lambda runs on the chooser's object. It fires
        // only once open() has entered the chooser's event loop. Escape closes it only if the
        // checks left it open.
        QTimer::singleShot(0, &chooser, [&chooser, whileUp] {
            EXPECT_TRUE(chooser.isVisible());
            whileUp();
            if (chooser.isVisible())
                QTest::keyClick(&chooser, Qt::Key_Escape);
        });
        open();
        // Once open() has returned, the chooser must be hidden.
        EXPECT_FALSE(chooser.isVisible());
    }

    void WhileExercisesOpen(const std::function<void()>& whileUp) {
        // OpenExerciseChooser returns only after the exercise chooser closes, so the checks run
        // from the timer.
        WhileOpen(
            exercises(), [this] { program.OpenExerciseChooser(); }, whileUp);
    }

    // The title must match exactly one row. The click must make that row current, so the following
    // trigger acts on it.
    static void SelectTitle(TSKDrawList2& list, const char* utf8) {
        const QList<QListWidgetItem*> found =
            list.findItems(QString::fromUtf8(utf8), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << utf8;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(found.front()).center());
        ASSERT_EQ(list.currentItem(), found.front());
    }
};

// The sorted list holds every exercise, including "Rytm wiersza", which belongs to no area. Tests
// and literature tests are not in it.
TEST_F(ChoosersFixture, OpensWithEveryExerciseInAlphabeticalOrderAndEveryAreaOn) {
    WhileExercisesOpen([this] {
        TWybCwiczForm& chooser = exercises();
        EXPECT_EQ(Rows(*chooser.ListBox1),
                  Utf8List({"Akcent i głoski", "Brakujące ćwiczenie", "Budowa słowa",
                            "Pisownia nie", "Rytm wiersza", "Zdania złożone"}));
        EXPECT_EQ(chooser.ListBox1->currentRow(), 0);
        EXPECT_EQ(chooser.focusWidget(), chooser.ListBox1);
        EXPECT_TRUE(chooser.btn_OK->isVisible());
        EXPECT_TRUE(chooser.btn_Test->isVisible());
        // The pixel at (20, 20) of each area picture tells whether its switch shows on or off.
        for (const TFreshOnMouseImage* image : {chooser.Img_Fleksja, chooser.Img_Skladnia,
                                                chooser.Img_Slownictwo, chooser.Img_Fonetyka})
            EXPECT_EQ(image->pixmap().toImage().pixel(20, 20),
                      MiniInstallation::AreaSwitchOnColour);
    });
    EXPECT_TRUE(test.messages.shown.isEmpty()) << test.messages.shown.join('\n').toStdString();
}

// Each case opens the chooser again. Case two expects Składnia on after two clicks, which only
// holds if opening turns every area back on.
TEST_F(ChoosersFixture, AreaSwitchesRebuildTheList) {
    using Click = QWidget* (*)(TWybCwiczForm&);
    const Click skladniaImage = [](TWybCwiczForm& c) -> QWidget* { return c.Img_Skladnia; };
    const Click skladniaLabel = [](TWybCwiczForm& c) -> QWidget* { return c.Label3; };
    const Click fleksja = [](TWybCwiczForm& c) -> QWidget* { return c.Img_Fleksja; };
    const Click slowo = [](TWybCwiczForm& c) -> QWidget* { return c.Label5; };
    const Click fonetyka = [](TWybCwiczForm& c) -> QWidget* { return c.Img_Fonetyka; };
    const struct {
        const char* name;
        std::vector<Click> clicks;
        QStringList rows;
        bool buttons;
        QRgb skladniaPicture;
    } cases[] = {
        {"Składnia off by its picture",
         {skladniaImage},
         Utf8List({"Akcent i głoski", "Brakujące ćwiczenie", "Budowa słowa", "Pisownia nie"}),
         true,
         MiniInstallation::AreaSwitchOffColour},
        // Back on, the list holds the exercises of the areas only.
        {"Składnia off and on again by its label",
         {skladniaLabel, skladniaLabel},
         Utf8List({"Akcent i głoski", "Brakujące ćwiczenie", "Budowa słowa", "Pisownia nie",
                   "Zdania złożone"}),
         true,
         MiniInstallation::AreaSwitchOnColour},
        {"every area off",
         {fleksja, skladniaImage, slowo, fonetyka},
         {},
         false,
         MiniInstallation::AreaSwitchOffColour},
        {"every area off, then Fonetyka on",
         {fleksja, skladniaImage, slowo, fonetyka, fonetyka},
         Utf8List({"Akcent i głoski"}),
         true,
         MiniInstallation::AreaSwitchOffColour},
    };
    for (const auto& c : cases) {
        WhileExercisesOpen([&] {
            TWybCwiczForm& chooser = exercises();
            for (const Click click : c.clicks) {
                // The player is closed first, so the check below is about this click's sound.
                program.Services().SoundPlayer().close();
                QTest::mousePress(click(chooser), Qt::LeftButton);
                QTest::mouseRelease(click(chooser), Qt::LeftButton);
                EXPECT_TRUE(program.Services().SoundPlayer().fileName().endsWith(
                    QStringLiteral("klik.wav")))
                    << c.name;
            }
            EXPECT_EQ(Rows(*chooser.ListBox1), c.rows) << c.name;
            // An empty list has no current row. Both buttons then hide, as the "every area off"
            // case shows.
            EXPECT_EQ(chooser.ListBox1->currentRow(), c.rows.isEmpty() ? -1 : 0) << c.name;
            EXPECT_EQ(chooser.btn_OK->isVisible(), c.buttons) << c.name;
            EXPECT_EQ(chooser.btn_Test->isVisible(), c.buttons) << c.name;
            // Clicking Fonetyka twice turns it off and then on again, leaving only "Akcent i
            // głoski". Składnia's picture stays off.
            EXPECT_EQ(chooser.Img_Skladnia->pixmap().toImage().pixel(20, 20), c.skladniaPicture)
                << c.name;
        });
    }
}

TEST_F(ChoosersFixture, TheStatisticsLineFollowsTheSelectedRow) {
    // Result row 3 stands for entry 3, "Budowa słowa". Giving it a date, runs and percent makes it
    // a started row.
    ResultRow& started = program.Results().Row(3);
    started.ResultName = "wyraz_SL";
    started.ResultDate = "26-03-09";
    started.ResultRuns = 2;
    started.ResultPercent = 75;
    WhileExercisesOpen([this] {
        TWybCwiczForm& chooser = exercises();
        SelectTitle(*chooser.ListBox1, "Budowa słowa");
        EXPECT_EQ(chooser.lbl_data->text(), QStringLiteral("Ostatnio: 26-03-09, Wynik: 75 %"));
        EXPECT_EQ(chooser.lbl_IleRazy->text(), QString::fromUtf8("Liczba rozwiązywań: 2"));
        // The run count is filled in but stays hidden, and the percent label stays empty.
        EXPECT_FALSE(chooser.lbl_IleRazy->isVisible());
        EXPECT_TRUE(chooser.lbl_Procent->text().isEmpty());
        // Down moves to "Pisownia nie", whose row was never started, so both labels clear.
        QTest::keyClick(chooser.ListBox1, Qt::Key_Down);
        EXPECT_TRUE(chooser.lbl_data->text().isEmpty());
        EXPECT_TRUE(chooser.lbl_IleRazy->text().isEmpty());
        QTest::keyClick(chooser.ListBox1, Qt::Key_Up);
        EXPECT_FALSE(chooser.lbl_data->text().isEmpty());
    });
}

TEST_F(ChoosersFixture, BackFromTheExerciseTheLineShowsItsNewResult) {
    WhileExercisesOpen([this] {
        TWybCwiczForm& chooser = exercises();
        SelectTitle(*chooser.ListBox1, "Pisownia nie");
        QTest::mouseClick(chooser.btn_OK, Qt::LeftButton);
        ASSERT_TRUE(spacje().IsActiveScreen());
        // The exercise ends as the result recording would end it, and the pupil leaves it.
        program.Results().Row(1).ResultPercent = 100;
        spacje().Finished = true;
        QTest::mouseClick(spacje().btn_Zakoncz, Qt::LeftButton);
        ASSERT_TRUE(chooser.IsActiveScreen());
        // Returning to the chooser refreshes the line from the row the exercise changed.
        EXPECT_EQ(chooser.lbl_data->text(),
                  QString::fromStdString("Ostatnio: " + Today() + ", Wynik: 100 %"));
    });
}

TEST_F(ChoosersFixture, TheTestChooserListsTheTestsOfTheAreasSwitchedOn) {
    const struct {
        const char* name;
        bool fleksjaOff;
        QStringList tests;
    } cases[] = {
        {"every area, Fleksja's first", false, Utf8List({"Test z odmiany", "Test ze składni"})},
        {"Fleksja off", true, Utf8List({"Test ze składni"})},
    };
    for (const auto& c : cases) {
        WhileExercisesOpen([&] {
            TWybCwiczForm& chooser = exercises();
            if (c.fleksjaOff)
                QTest::mousePress(chooser.Img_Fleksja, Qt::LeftButton);
            TWybTestForm& tests = program.WybTestForm();
            WhileOpen(
                tests, [&chooser] { QTest::mouseClick(chooser.btn_Test, Qt::LeftButton); },
                [&] {
                    EXPECT_EQ(Rows(*tests.ListBox1), c.tests) << c.name;
                    EXPECT_EQ(tests.ListBox1->currentRow(), 0) << c.name;
                    // The exercise chooser takes no input under it.
                    EXPECT_FALSE(program.PodkladForm().Screens().TakesInput(chooser)) << c.name;
                });
            EXPECT_TRUE(program.PodkladForm().Screens().TakesInput(chooser)) << c.name;
        });
    }
}

TEST_F(ChoosersFixture, TheLiteratureChooserListsTheLiteratureTests) {
    TWybTestLitForm& chooser = program.WybTestLitForm();
    WhileOpen(
        chooser, [this] { program.OpenLiteratureTestChooser(); },
        [&chooser] {
            EXPECT_EQ(Rows(*chooser.ListBox1), Utf8List({"Test sprawdzający - literatura 1"}));
            EXPECT_EQ(chooser.ListBox1->currentRow(), 0);
            EXPECT_EQ(chooser.btn_OK->toolTip(), QStringLiteral("O.K."));
        });
}

TEST_F(ChoosersFixture, TheMainRoomRestsWhileAChooserIsUp) {
    WhileExercisesOpen([this] {
        // Opening a chooser stops the idle animations once. Closing it arms the sleep timer at 500
        // ms.
        EXPECT_EQ(idle.events, std::vector<std::string>{"stop"});
        // The test chooser over it changes nothing.
        TWybTestForm& tests = program.WybTestForm();
        WhileOpen(
            tests, [this] { QTest::mouseClick(exercises().btn_Test, Qt::LeftButton); }, [] {});
        EXPECT_EQ(idle.events, std::vector<std::string>{"stop"});
    });
    EXPECT_EQ(idle.events, (std::vector<std::string>{"stop", "arm 500"}));

    TWybTestLitForm& literature = program.WybTestLitForm();
    WhileOpen(
        literature, [this] { program.OpenLiteratureTestChooser(); },
        [this] {
            EXPECT_EQ(idle.events, (std::vector<std::string>{"stop", "arm 500", "stop"}));
        });
    EXPECT_EQ(idle.events, (std::vector<std::string>{"stop", "arm 500", "stop", "arm 500"}));
}

TEST_F(ChoosersFixture, EveryTriggerStartsTheSelectedExercise) {
    using Trigger = void (*)(TWybCwiczForm&);
    const struct {
        const char* name;
        Trigger trigger;
    } cases[] = {
        {"O.K.", [](TWybCwiczForm& c) { QTest::mouseClick(c.btn_OK, Qt::LeftButton); }},
        {"double click",
         [](TWybCwiczForm& c) { DoubleClickRow(*c.ListBox1, c.ListBox1->currentRow()); }},
        {"Enter", [](TWybCwiczForm& c) { QTest::keyClick(c.ListBox1, Qt::Key_Return); }},
    };
    int runs = 0;
    for (const auto& c : cases) {
        // Each case hides the exercise and resets the run state, so the values after the start can
        // only come from that start.
        spacje().hide();
        program.Running().CurrentEntry = 0;
        program.Running().TestPosition = 3;
        WhileExercisesOpen([&] {
            TWybCwiczForm& chooser = exercises();
            SelectTitle(*chooser.ListBox1, "Pisownia nie");
            c.trigger(chooser);
            // The exercise shows without a modal loop of its own, over the chooser. That lets the
            // chooser's Escape still close it afterwards.
            EXPECT_TRUE(spacje().isVisible()) << c.name;
            // The exercise takes input over its chooser, which stays open under it.
            EXPECT_TRUE(program.PodkladForm().Screens().TakesInput(spacje())) << c.name;
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.name;
            EXPECT_TRUE(chooser.isVisible()) << c.name;
        });
        ++runs;
        // Starting from the exercise chooser sets the entry, clears TestPosition, records the name
        // and stamps today's date.
        EXPECT_EQ(program.Running().CurrentEntry, 1) << c.name;
        EXPECT_EQ(program.Running().TestPosition, 0) << c.name;
        EXPECT_EQ(program.Running().CurrentExerciseName, "nie_F") << c.name;
        EXPECT_EQ(program.Results().Row(1).ResultDate, Today()) << c.name;
        // Every start adds one run to the same result row, so the count goes 1, 2, 3 across the
        // triggers.
        EXPECT_EQ(program.Results().Row(1).ResultRuns, runs) << c.name;
    }
    EXPECT_TRUE(test.messages.shown.isEmpty()) << test.messages.shown.join('\n').toStdString();
}

TEST_F(ChoosersFixture, ASecondStartTakesTheOldPointsOffTheTotal) {
    const auto start = [this] {
        WhileExercisesOpen([this] {
            SelectTitle(*exercises().ListBox1, "Pisownia nie");
            QTest::mouseClick(exercises().btn_OK, Qt::LeftButton);
        });
    };
    // Gives row 2 six points at index 0, so the later total also shows that another row's points
    // stay.
    program.Results().SetPoints(2, 0, 6); // another entry's points stay
    start();
    // Solved at the first check.
    program.Results().SetPoints(1, 0, 8);
    // Six points from row 2 plus eight from row 1 make 14.
    ASSERT_EQ(program.Results().TotalPoints(), 14);
    start();
    // The second start takes row 1's eight points off the total, leaving 6, and clears its points
    // at index 0.
    EXPECT_EQ(program.Results().TotalPoints(), 6);
    EXPECT_EQ(program.Results().Row(1).ResultPoints[0], 0);
    EXPECT_EQ(program.Results().Row(1).ResultRuns, 2);
}

TEST_F(ChoosersFixture, AStartThatFailsChangesNothing) {
    // Run state and points are set beforehand, so the test can show the failed start leaves them
    // as they were.
    program.Running().CurrentEntry = 1;
    program.Running().TestPosition = 0;
    program.Results().SetPoints(9, 0, 8);
    WhileExercisesOpen([this] {
        SelectTitle(*exercises().ListBox1, "Brakujące ćwiczenie");
        QTest::keyClick(exercises().ListBox1, Qt::Key_Return);
        EXPECT_TRUE(exercises().isVisible());
    });
    // The only message names the missing descriptor of "brak_F".
    ASSERT_EQ(test.messages.shown.size(), 1);
    EXPECT_TRUE(test.messages.shown.front().contains(QStringLiteral("brak_F.fcs")));
    EXPECT_EQ(program.Running().CurrentEntry, 1);
    EXPECT_EQ(program.Results().Row(9).ResultRuns, 0);
    EXPECT_EQ(program.Results().Row(9).ResultPoints[0], 8);
    EXPECT_EQ(program.Results().TotalPoints(), 8);
    EXPECT_FALSE(spacje().isVisible());
}

TEST_F(ChoosersFixture, TestsStartFromTheirAreaAndLiteratureTestsFromLiterature) {
    WhileExercisesOpen([this] {
        TWybTestForm& tests = program.WybTestForm();
        WhileOpen(
            tests, [this] { QTest::mouseClick(exercises().btn_Test, Qt::LeftButton); },
            [&tests, this] {
                SelectTitle(*tests.ListBox1, "Test ze składni");
                QTest::mouseClick(tests.btn_OK, Qt::LeftButton);
                EXPECT_TRUE(spacje().isVisible());
                EXPECT_TRUE(tests.isVisible());
            });
    });
    // Entry 7 is "testzd_S", started from the test chooser over the exercise chooser.
    EXPECT_EQ(program.Running().CurrentEntry, 7);
    EXPECT_EQ(program.Running().CurrentExerciseName, "testzd_S");
    EXPECT_EQ(program.Results().Row(7).ResultRuns, 1);

    TWybTestLitForm& literature = program.WybTestLitForm();
    WhileOpen(
        literature, [this] { program.OpenLiteratureTestChooser(); },
        [&literature] { DoubleClickRow(*literature.ListBox1, 0); });
    // Double-clicking row 0 of the literature chooser starts entry 8, "lit1", and stamps its row
    // with today's date.
    EXPECT_EQ(program.Running().CurrentEntry, 8);
    EXPECT_EQ(program.Running().CurrentExerciseName, "lit1");
    EXPECT_EQ(program.Results().Row(8).ResultDate, Today());
    EXPECT_TRUE(test.messages.shown.isEmpty()) << test.messages.shown.join('\n').toStdString();
}

TEST_F(ChoosersFixture, AltF4AsksWhetherToQuit) {
    WhileExercisesOpen([this] {
        TZapytanieForm& question = program.ZapytanieForm();
        // The question form is modal, so Cancel is queued to run inside its loop.
        QTimer::singleShot(0, &question, [&question] {
            EXPECT_TRUE(question.isVisible());
            QTest::mouseClick(question.btn_Anuluj, Qt::LeftButton);
        });
        QTest::keyClick(&exercises(), Qt::Key_F4, Qt::AltModifier);
        EXPECT_TRUE(exercises().isVisible());
    });
    // Alt+F4 beeps once and asks. After Cancel the chooser stays open and the program does not
    // end.
    EXPECT_EQ(test.messages.beeps, 1);
    EXPECT_FALSE(program.Ended());
}

} // namespace

/*
 * Tests the two help panels opened from an exercise screen: the how-to text behind the Info button
 * and the paged advice behind the Ravozore button. GuidanceProgram writes an installation holding
 * a spaces exercise, its how-to text and three plain pictures. It starts the program, sets whether
 * advice is read aloud and opens the exercise. Tests then write the advice pages with a silent
 * sound each and click through the panels. They check which page and buttons show, how scrolling
 * behaves and how the sound player's notices close the panels. Rows that need separate state each
 * build a GuidanceProgram of their own.
 */
#include "controls/TransparentButton.h"
#include "exercises/ExerciseScreen.h"
#include "guidance/FrmInfo.h"
#include "guidance/FrmRavozore.h"
#include "platform/MediaPlayer.h"
#include "shell/SharedServices.h"
#include "support/SilentWave.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const char* const SpacjeFile = "Ile linii: 1\r\n"
                               "Ala *$niema*kota.*nie ma*\r\n";

// The advice names go into the "Dobre rady" line. The tests pass "0", a single page name, or page
// names joined by commas.
std::string DescriptorWithAdvice(const std::string& advice) {
    return "Polecenie:20,20,500,MS Sans Serif,10,Popraw.\r\n"
           "Ramka:30,120,500,300\r\n"
           "Tlo:tlo01\r\n"
           "Obrazki:   aaa\r\n"
           "Nieuzywany\r\n"
           "Dobre rady: " +
           advice +
           "\r\n"
           "R: Spacje\r\n";
}

// A spaces exercise whose descriptor names the given advice pages, started and on show.
struct GuidanceProgram {
    TestProgram test;
    Program& program = test.program;
    ExerciseScreen* screen = nullptr;

    const TempTree& tree() { return test.installation.tree(); }

    // The parent folders are created first, so the BMP has a folder to be saved into.
    void savePicture(const std::string& path, QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(qRgb(250, 250, 230));
        std::filesystem::create_directories((tree().path() / path).parent_path());
        ASSERT_TRUE(picture.save(QString::fromStdString((tree().path() / path).string()), "BMP"));
    }

    // The reading-aloud setting is applied after the program starts and before the exercise opens.
    // The fragment's letter case differs from that of the written descriptor, and the start is
    // still expected to succeed. The screen is then taken as form 12.
    void start(const std::string& advice, bool readAloud = false) {
        tree().write("Zelmora/_Spis.txt", "nie_F =Pisownia nie=x=(nie)= =2=\r\n");
        tree().write("Zelmora/1_FL/nie_F.fcs", DescriptorWithAdvice(advice));
        tree().write("Zelmora/1_FL/nie_F.spc", SpacjeFile);
        tree().write("Zelmora/Info/Spacje.txt", "Kliknij % zielony tekst.\r\n");
        savePicture("CD/1_FL/tlo01.bmp", {640, 480});
        savePicture("CD/Back/Info.bmp", {450, 164});
        savePicture("CD/Back/Ravozore.bmp", {496, 329});
        ASSERT_TRUE(test.CreateAndStart()) << test.messages.shown.join('\n').toStdString();
        Settings settings = program.CurrentSettings();
        settings.O_Ravozore_Wave = readAloud;
        program.ApplySettings(settings);
        program.Running().CurrentEntry = 1;
        ASSERT_TRUE(program.StartExercise(QStringLiteral("\\1_FL\\NIE_F.fcs")))
            << test.messages.shown.join('\n').toStdString();
        screen = program.ExerciseForm(12);
    }

    // Each page gets a text under Zelmora/Ravozore and a silent sound of the same name under
    // CD/Sound. The sound's length sets how long a reading lasts.
    void writePage(const std::string& name, const std::string& text, int soundMs = 50) {
        tree().write("Zelmora/Ravozore/" + name + ".txt", text);
        tree().write("CD/Sound/" + name + ".wav", silentWave(soundMs));
    }

    // Lets the sound player's notices arrive until one with the result comes; only a guard
    // against a notice that never comes ends the wait otherwise, and the test then fails.
    bool waitForNotice(MediaResult expected) {
        QEventLoop loop;
        bool arrived = false;
        // The loop is the connection's context, so the handler is disconnected when the loop is
        // destroyed on return. Other results are ignored and the wait goes on.
        QObject::connect(&program.Services().SoundPlayer(), &MediaPlayer::notify, &loop,
                         [&](MediaResult result) {
                             if (result == expected) {
                                 arrived = true;
                                 loop.quit();
                             }
                         });
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        // Runs events that were posted while the notice was handled, before the caller checks
        // whether the panels are visible.
        QCoreApplication::processEvents();
        return arrived;
    }
};

// Gives each TEST_F a single started program through the same helpers the per-row tests use.
struct GuidanceFixture : ::testing::Test, GuidanceProgram {};

TEST_F(GuidanceFixture, TheInfoButtonShowsTheKindsInstruction) {
    start("0");
    QTest::mouseClick(screen->btn_Info, Qt::LeftButton);
    TInfoForm& info = program.InfoForm();
    EXPECT_TRUE(info.isVisible());
    // The "%" from the how-to text stays a word of its own in the panel.
    EXPECT_EQ(info.Text().Words(), (std::vector<std::string>{"Kliknij", "%", "zielony", "tekst."}));
    QTest::keyClick(&info, Qt::Key_Escape);
    EXPECT_FALSE(info.isVisible());
    EXPECT_TRUE(test.messages.shown.isEmpty()) << test.messages.shown.join('\n').toStdString();
}

TEST_F(GuidanceFixture, AMissingTextIsNamedAndNoPanelOpens) {
    // No R_BRAK page is ever written, and the how-to text is removed after the start. Both clicks
    // should therefore report a missing file, in click order, and leave the exercise on show.
    start("R_BRAK");
    std::filesystem::remove(tree().path() / "Zelmora/Info/Spacje.txt");
    QTest::mouseClick(screen->btn_Info, Qt::LeftButton);
    QTest::mouseClick(screen->btn_Ravozore, Qt::LeftButton);
    EXPECT_FALSE(program.InfoForm().isVisible());
    EXPECT_FALSE(program.RavozoreForm().isVisible());
    ASSERT_EQ(test.messages.shown.size(), 2);
    EXPECT_TRUE(test.messages.shown[0].contains(QStringLiteral("Spacje.txt")));
    EXPECT_TRUE(test.messages.shown[1].contains(QStringLiteral("R_BRAK.txt")));
    EXPECT_TRUE(screen->isVisible());
}

// A plain TEST, because every row starts its own GuidanceProgram. For the missing page, "next"
// fails and leaves R_A showing as page 1 with "next" still visible.
TEST(GuidancePanels, PagingShowsBackAndNextOnlyWhereAPageLies) {
    const struct {
        const char* name;
        std::string advice;
        std::string clicks; // 'n' next, 'b' back
        std::string page;
        int current;
        bool back;
        bool next;
    } cases[] = {
        {"one page", "R_A", "", "R_A", 1, false, false},
        {"first of three", "R_A,R_B,R_C", "", "R_A", 1, false, true},
        {"second of three", "R_A,R_B,R_C", "n", "R_B", 2, true, true},
        {"last of three", "R_A,R_B,R_C", "nn", "R_C", 3, true, false},
        {"back to the first", "R_A,R_B,R_C", "nnbb", "R_A", 1, false, true},
        {"a missing page leaves the page on show", "R_A,R_BRAK,R_C", "n", "R_A", 1, false, true},
    };
    // Each row on a program of its own, so no row sees another's pages or settings.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GuidanceProgram row;
        row.start(c.advice);
        for (const char* page : {"R_A", "R_B", "R_C"})
            row.writePage(page, std::string("Strona ") + page + "\r\n");
        QTest::mouseClick(row.screen->btn_Ravozore, Qt::LeftButton);
        TRavozoreForm& panel = row.program.RavozoreForm();
        for (const char click : c.clicks)
            QTest::mouseClick(click == 'n' ? panel.btn_next : panel.btn_back, Qt::LeftButton);
        EXPECT_TRUE(panel.isVisible());
        EXPECT_EQ(panel.PageOnShow(), c.page);
        EXPECT_EQ(row.program.Advice().Current, c.current);
        EXPECT_EQ(panel.btn_back->isVisible(), c.back);
        EXPECT_EQ(panel.btn_next->isVisible(), c.next);
    }
}

// Twenty lines overflow the panel, so only the down button shows at first. One step down makes Top
// equal to 1 and brings up the up button. Closing the panel and opening it again resets Top to 0.
TEST_F(GuidanceFixture, ALongPageScrollsAndANewOpeningStartsAtTheTop) {
    start("R_A");
    std::string page;
    for (int line = 1; line <= 20; ++line)
        page += "Wiersz " + std::to_string(line) + " @\r\n";
    writePage("R_A", page);
    QTest::mouseClick(screen->btn_Ravozore, Qt::LeftButton);
    TRavozoreForm& panel = program.RavozoreForm();
    EXPECT_TRUE(panel._DN->isVisible());
    EXPECT_FALSE(panel._UP->isVisible());
    QTest::mouseClick(panel._DN, Qt::LeftButton);
    EXPECT_EQ(panel.Page().Top(), 1);
    EXPECT_TRUE(panel._UP->isVisible());
    QTest::mouseClick(panel.btn_Zamknij, Qt::LeftButton);
    EXPECT_FALSE(panel.isVisible());
    QTest::mouseClick(screen->btn_Ravozore, Qt::LeftButton);
    EXPECT_EQ(panel.Page().Top(), 0);
    EXPECT_FALSE(panel._UP->isVisible());
}

TEST_F(GuidanceFixture, ReadingAloudFollowsTheSetting) {
    const struct {
        const char* name;
        bool readAloud;
    } cases[] = {{"off: the other sound stops", false}, {"on: the page is read", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GuidanceProgram row;
        row.start("R_A", c.readAloud);
        row.writePage("R_A", "Rada\r\n", 5000);
        row.tree().write("CD/Sound/Dlugi.wav", silentWave(5000));
        MediaPlayer& player = row.program.Services().SoundPlayer();
        // A second sound is made to play first, so the test can tell whether opening the panel
        // stops it and whether it starts the page's reading.
        row.program.Services().PlaySound("\\Sound\\Dlugi.wav", true);
        ASSERT_EQ(player.mode(), MediaMode::Playing);
        QTest::mouseClick(row.screen->btn_Ravozore, Qt::LeftButton);
        EXPECT_EQ(player.mode() == MediaMode::Playing, c.readAloud);
        EXPECT_EQ(player.fileName().endsWith(QStringLiteral("R_A.wav")), c.readAloud);
        // Closes the player so the 5-second sounds do not run on past the row.
        player.close();
    }
}

TEST_F(GuidanceFixture, TheEndOfAReadingClosesThePanelsButAReadingCutShortDoesNot) {
    // The first page reads for 5000 ms and the second for 200 ms. Paging therefore cuts the first
    // reading short, and the second reaches its end while the wait is still running.
    start("R_A,R_B", true);
    writePage("R_A", "Pierwsza\r\n", 5000);
    writePage("R_B", "Druga\r\n", 200);
    QTest::mouseClick(screen->btn_Ravozore, Qt::LeftButton);
    TRavozoreForm& panel = program.RavozoreForm();
    ASSERT_TRUE(panel.isVisible());

    // Paging starts the next page's reading, which cuts the first one off.
    QTest::mouseClick(panel.btn_next, Qt::LeftButton);
    // The cut-off reading's notice is awaited before the end of the second one, because
    // waitForNotice only listens from the moment it is called.
    ASSERT_TRUE(waitForNotice(MediaResult::Superseded));
    EXPECT_TRUE(panel.isVisible());
    ASSERT_TRUE(waitForNotice(MediaResult::Successful));
    EXPECT_FALSE(panel.isVisible());

    // Any sound that plays to its end closes the how-to panel as well.
    QTest::mouseClick(screen->btn_Info, Qt::LeftButton);
    ASSERT_TRUE(program.InfoForm().isVisible());
    program.Services().PlaySound("\\Sound\\R_B.wav", true);
    ASSERT_TRUE(waitForNotice(MediaResult::Successful));
    EXPECT_FALSE(program.InfoForm().isVisible());
    EXPECT_TRUE(test.messages.shown.isEmpty()) << test.messages.shown.join('\n').toStdString();
}

TEST_F(GuidanceFixture, TurningToAnotherScreenClosesThePanelsAndEndsTheReading) {
    start("R_A", true);
    writePage("R_A", "Rada\r\n", 5000);
    QTest::mouseClick(screen->btn_Ravozore, Qt::LeftButton);
    TRavozoreForm& panel = program.RavozoreForm();
    ASSERT_EQ(program.Services().SoundPlayer().mode(), MediaMode::Playing);
    ASSERT_TRUE(panel.IsActiveScreen());
    // A click on the exercise around the panel turns the pupil to the exercise.
    QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(screen->IsActiveScreen());
    EXPECT_NE(program.Services().SoundPlayer().mode(), MediaMode::Playing);

    QTest::mouseClick(screen->btn_Info, Qt::LeftButton);
    ASSERT_TRUE(program.InfoForm().isVisible());
    QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(program.InfoForm().isVisible());
}

} // namespace

/*
 * Checks the ranking of pupils and the top-ten screen over an installation built in the fixture,
 * with ten one-colour faces, a one-colour background and one catalogue entry. Each test adds its
 * own registry and result files. ComputeTopTen reads each registered pupil's dane.txt and sets the
 * points a place needs and the signed-in pupil's place. OpenTopTen writes the session's results
 * first and then shows the screen modally, so the screen test answers from a zero-delay timer
 * inside that loop. The ranking also holds entries that are not in the registry, and these fill
 * the places around the pupils.
 */
#include "users/FrmTopTen.h"
#include "controls/FreshOnMouse.h"
#include "controls/TransparentButton.h"
#include "shell/FrmZapytanie.h"
#include "shell/SharedServices.h"
#include "support/TestProgram.h"
#include "users/PupilResultFile.h"
#include "users/ResultFile.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

namespace {

// The background differs from every face colour, so a single pixel tells background from face.
const QRgb Background = qRgb(30, 60, 120);

QRgb FaceColour(int face) {
    // Face 1 gives (20, 230, 128) and face 10 gives (200, 50, 128). All ten differ, so one pixel
    // identifies a face.
    return qRgb(20 * face, 250 - 20 * face, 128);
}

// Encodes a one-colour image as BMP in memory and returns the file's bytes for the tree to write.
std::string Bitmap(QSize size, QRgb colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes.toStdString();
}

// A result file of one plain exercise holding the given points.
std::string ResultLine(int points) {
    // The fifth value is the points, and since the catalogue has only this entry, the file's total
    // equals the points given.
    return "rzeczownik_F=100=05.03.2024=1=" + std::to_string(points) + "=\r\n";
}

// An installation with ten faces, a catalogue of one exercise and the pupils' registry;
// each test writes the result files it needs.
class TopTenTest : public ::testing::Test {
protected:
    // Runs before each test's CreateAndStart, so the program sees spis.txt list twarz1 to twarz10
    // in order, with face n stored as twarzn.bmp.
    TopTenTest() {
        const TempTree& tree = test.installation.tree();
        tree.write("CD/Back/TopTen.bmp", Bitmap({640, 480}, Background));
        std::string faces;
        for (int face = 1; face <= 10; ++face) {
            faces += "twarz" + std::to_string(face) + "\r\n";
            tree.write("Zelmora/Facjaty/twarz" + std::to_string(face) + ".bmp",
                       Bitmap({80, 90}, FaceColour(face)));
        }
        tree.write("Zelmora/Facjaty/spis.txt", faces);
        tree.write("Zelmora/_Spis.txt", "rzeczownik_F =Rzeczownik=x=(s)= =3=\r\n");
    }

    void WriteRegistry(const std::string& lines) {
        test.installation.tree().write("Zelmora/Login/Logosy.txt", lines);
    }

    void WriteResults(const std::string& folder, const std::string& text) {
        test.installation.tree().write("Zelmora/Login/" + folder + "/dane.txt", text);
    }

    std::string ResultFileName(const std::string& folder) const {
        return ResultFilePath(test.program.InstallRoot(), folder).toStdString();
    }

    TestProgram test;
};

TEST_F(TopTenTest, TheRankingLeavesOutMissingAndBrokenResultFiles) {
    WriteRegistry("Ala=1=4=woman\r\nOla=2=5=woman\r\nEla=3=6=woman\r\nIza=4=7=woman\r\n");
    WriteResults("1", ResultLine(1300));
    // Ela's second line has x in place of points, so her file is left out of the ranking and
    // reported. Ola has no file at all.
    WriteResults("3", ResultLine(5000) + "rzeczownik_F=100=05.03.2024=1=x=\r\n");
    WriteResults("4", ResultLine(250));
    ASSERT_TRUE(test.CreateAndStart());
    // Iza is set as signed in directly, so TopTenPlace reports her place.
    test.program.SignedInPupil() = {"Iza", "4", 7, "woman"};

    test.program.ComputeTopTen();
    // With Ala's 1300 in the ranking, the fifth place needs 300 and Iza's 250 falls short, so her
    // place is 0.
    EXPECT_EQ(test.program.TopTen().TopTenThreshold, 300);
    EXPECT_EQ(test.program.TopTen().TopTenPlace, 0);

    // Iza's points pass the fifth place once Ala's file is gone.
    test.installation.remove("Zelmora/Login/1/dane.txt");
    test.program.ComputeTopTen();
    // Without Ala, the entries below her move up one and Iza's 250 becomes the fifth place, so it
    // is also the threshold.
    EXPECT_EQ(test.program.TopTen().TopTenThreshold, 250);
    EXPECT_EQ(test.program.TopTen().TopTenPlace, 5);

    // The broken file is named with its line at each computation; the missing ones are not.
    ASSERT_EQ(test.messages.shown.size(), 2);
    for (const QString& message : test.messages.shown) {
        EXPECT_TRUE(message.contains(QString::fromStdString(ResultFileName("3"))))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("wiersz 2"))) << message.toStdString();
    }
}

TEST_F(TopTenTest, WithoutPupilsTheLastValuesStay) {
    ASSERT_TRUE(test.CreateAndStart());
    // Threshold first, then place. With no registry, ComputeTopTen keeps what was there.
    test.program.TopTen() = {777, 3};
    test.program.ComputeTopTen();
    EXPECT_EQ(test.program.TopTen().TopTenThreshold, 777);
    EXPECT_EQ(test.program.TopTen().TopTenPlace, 3);
    EXPECT_TRUE(test.messages.shown.isEmpty());
}

// The signed-in pupil's work of this session is in memory only; opening the list writes it
// first, so the list already counts it.
TEST_F(TopTenTest, OpeningShowsTheFiveBestWithTheSessionsWorkCounted) {
    WriteRegistry("Ala=1=4=woman\r\nOla=2=5=woman\r\n");
    WriteResults("1", ResultLine(10));
    WriteResults("2", ResultLine(950));
    ASSERT_TRUE(test.CreateAndStart());
    Program& program = test.program;
    program.SignedInPupil() = {"Ala", "1", 4, "woman"};
    // Ala's results are loaded and her path set by hand, as a sign-in would, then raised to 1500
    // in memory only.
    program.Results() =
        LoadResults(ResultFilePath(program.InstallRoot(), "1"), program.Catalogue());
    program.ResultFile().SetPath(ResultFilePath(program.InstallRoot(), "1"));
    program.Results().SetPoints(1, 0, 1500);
    // Arms the idle animations so the test can see them stop while the screen is up and come back
    // after.
    program.Services().IdleRestart();

    TTopTenForm& screen = program.TopTenForm();
    bool looked = false;
    QTimer::singleShot(0, &screen, [&] {
        looked = true;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
        EXPECT_FALSE(program.Services().IdleArmed()) << "the idle animations stop";
        // Ala leads with 1500 that is not yet on disk. Zorina, Welma and Tobik are the ranking's
        // own entries, with faces 1, 2 and 3.
        const char* const names[] = {"Ala", "Zorina", "Ola", "Welma", "Tobik"};
        const int faces[] = {4, 1, 5, 2, 3};
        const char* const points[] = {"1500", "1200", "950", "900", "600"};
        const QImage shown = screen.grab().toImage();
        for (int place = 0; place < ShownPlaces; ++place) {
            EXPECT_EQ(screen.name[place]->text(), QLatin1String(names[place])) << place;
            EXPECT_EQ(screen.nameShadow[place]->text(), QLatin1String(names[place])) << place;
            EXPECT_EQ(screen.nameShadow[place]->pos(), screen.name[place]->pos() + QPoint(2, 2));
            EXPECT_EQ(screen.total[place]->text(), QLatin1String(points[place])) << place;
            // The totals stay hidden, and the points appear in Label1 and Label2 only while the
            // mouse is over a face.
            EXPECT_FALSE(screen.total[place]->isVisible()) << place;
            // Each place's picture is checked by the pixel at its centre against that face's
            // colour.
            EXPECT_EQ(shown.pixel(screen.img_face[place]->geometry().center()),
                      FaceColour(faces[place]))
                << place;
        }
        EXPECT_EQ(shown.pixel(5, 5), Background);

        // The points of the face under the mouse, while it stays there.
        EXPECT_TRUE(screen.Label1->text().isEmpty());
        QTest::mouseMove(screen.img_face[2], QPoint(40, 45));
        EXPECT_EQ(screen.Label1->text(), QStringLiteral("950"));
        EXPECT_EQ(screen.Label2->text(), QStringLiteral("950"));
        QTest::mouseMove(screen.img_face[2], QPoint(60, 70));
        EXPECT_EQ(screen.Label1->text(), QStringLiteral("950")) << "moving within the face";
        // A move over the background takes them away even before the face is left.
        QMouseEvent overBackground(QEvent::MouseMove, QPointF(20, 20),
                                   screen.mapToGlobal(QPointF(20, 20)), Qt::NoButton, Qt::NoButton,
                                   Qt::NoModifier);
        QCoreApplication::sendEvent(&screen, &overBackground);
        EXPECT_TRUE(screen.Label1->text().isEmpty());
        EXPECT_TRUE(screen.Label2->text().isEmpty());
        // So does leaving the face, here for the name under it, which keeps its own moves.
        QTest::mouseMove(screen.img_face[0], QPoint(10, 10));
        EXPECT_EQ(screen.Label1->text(), QStringLiteral("1500"));
        QTest::mouseMove(screen.name[0], screen.name[0]->rect().center());
        EXPECT_TRUE(screen.Label1->text().isEmpty());

        QTest::keyClick(&screen, Qt::Key_Escape);
    });
    // Blocks until the Escape above closes the screen.
    program.OpenTopTen();

    EXPECT_TRUE(looked);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(program.Services().IdleArmed()) << "the idle animations come back";
    // The in-memory total is still 1500 after the save that opening the screen made.
    EXPECT_EQ(program.Results().TotalPoints(), 1500);
    EXPECT_TRUE(test.messages.shown.isEmpty()) << test.messages.shown.join('\n').toStdString();
}

// Alt+F4 raises the quit question and one beep, and Anuluj there keeps the screen open.
// btn_Zakoncz closes only the screen, not the program.
TEST_F(TopTenTest, AltF4AsksToQuitAndTheExitButtonCloses) {
    WriteRegistry("Ala=1=4=woman\r\n");
    WriteResults("1", ResultLine(10));
    ASSERT_TRUE(test.CreateAndStart());
    Program& program = test.program;
    TTopTenForm& screen = program.TopTenForm();
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));

    QTimer::singleShot(0, &program.ZapytanieForm(), [&program] {
        ASSERT_TRUE(program.ZapytanieForm().isVisible());
        QTest::mouseClick(program.ZapytanieForm().btn_Anuluj, Qt::LeftButton);
    });
    QTest::keyClick(&screen, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(test.messages.beeps, 1);

    EXPECT_EQ(screen.btn_Zakoncz->toolTip(), QStringLiteral("Wyjście"));
    EXPECT_EQ(screen.btn_Zakoncz->pos(), QPoint(580, 412));
    QTest::mouseClick(screen.btn_Zakoncz, Qt::LeftButton);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_FALSE(program.Ended());
}

TEST_F(TopTenTest, FacesThatCannotBeShownAreReportedAndLongNamesKeepTheirEnds) {
    ASSERT_TRUE(test.CreateAndStart());
    TTopTenForm& screen = test.program.TopTenForm();
    // One player on face 40, beyond the ten installed faces, takes place 0. The ranking's own
    // entries follow, so place 2 gets face 2, whose file is removed next.
    std::vector<RankedPlayer> ranking = RankPlayers({{"Bart\xb3omiejek", 2000, 40, "1"}});
    test.installation.remove("Zelmora/Facjaty/twarz2.bmp");

    screen.ShowRanking(ranking, {"twarz1", "twarz2", "twarz3", "twarz4", "twarz5", "twarz6",
                                 "twarz7", "twarz8", "twarz9", "twarz10"});

    // One message for each face that cannot be shown: face 40 by its number first, then the
    // missing twarz2.bmp.
    ASSERT_EQ(test.messages.shown.size(), 2);
    EXPECT_TRUE(test.messages.shown[0].contains(QStringLiteral("nr 40")));
    EXPECT_TRUE(test.messages.shown[1].contains(QStringLiteral("twarz2.bmp")));
    EXPECT_TRUE(screen.img_face[0]->pixmap().isNull());
    EXPECT_TRUE(screen.img_face[2]->pixmap().isNull());
    EXPECT_FALSE(screen.img_face[1]->pixmap().isNull());

    const QLabel* longName = screen.name[0];
    EXPECT_EQ(longName->text(), QStringLiteral("Bartłomiejek"));
    // The label must be wide enough for the whole name, so neither end is cut off.
    EXPECT_GE(longName->width(), longName->fontMetrics().horizontalAdvance(longName->text()));
    EXPECT_LE(std::abs(longName->geometry().center().x() - (264 + 40)), 1)
        << "centred on its place";
}

} // namespace

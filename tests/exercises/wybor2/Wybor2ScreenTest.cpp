/*
 * Drives the choice exercise through its screen. The fixture installs a small tree with two
 * entries in _Spis.txt, each with a descriptor and an answer file, then starts the first and keeps
 * its exercise form. QTest clicks go onto answer labels or markers and then the check button, and
 * results are read from the exercise model, the program's results rows and the summary form.
 * Answer order is not scripted here, so the helpers find an answer by its text rather than by its
 * position.
 */
#include "controls/FreshOnMouse.h"
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/wybor2/FrmCw_Wybor2.h"
#include "exercises/wybor2/Wybor2Registration.h"
#include "support/ExerciseStart.h"
#include "users/FrmPodsumowanie.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Which words are spelt with "rz".
const char* const RzFile = "Tekst:   40,60,450,0,0,Kt\xf3re wyrazy pisze si\xea przez rz?\r\n"
                           "Odpowiedzi: 4\r\n"
                           "rzeka*1\r\n"
                           "morze*1\r\n"
                           "\xbf"
                           "aba*0\r\n"
                           "g\xf3ra*0\r\n";

const char* const NoRightFile = "Tekst:   40,60,450,0,0,Kt\xf3re zdanie jest z\xb3o\xbfone?\r\n"
                                "Odpowiedzi: 2\r\n"
                                "Pada.*0\r\n"
                                "!Kot \xbfpi.*0\r\n";

const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Zaznacz dobre odpowiedzi.\r\n"
                               "Ramka:80,200,400,300\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Nieuzywany\r\n"
                               "Dobre rady: R1\r\n"
                               "R: Wybor2\r\n";

struct Wybor2Fixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TCW_Wybor2Form* screen = nullptr;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/_Spis.txt", "rz_FO =Pisownia rz=x=(x)= =2=\r\n"
                                        "zdania_S =Zdania=x=(x)= =1=\r\n");
        tree.write("Zelmora/4_FO/rz_FO.fcs", Descriptor);
        tree.write("Zelmora/4_FO/rz_FO.wyb", RzFile);
        tree.write("Zelmora/4_FO/zdania_S.fcs", Descriptor);
        tree.write("Zelmora/4_FO/zdania_S.wyb", NoRightFile);
        WritePlainBackground(tree, "4_FO");
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\4_FO\\rz_FO.fcs")));
        screen = static_cast<TCW_Wybor2Form*>(program.ExerciseForm(19));
    }

    void TearDown() override { program.EndProgram(); }

    // Linear search by text; a text not found records a failure and falls back to index 0 so the
    // test can go on.
    int answer(std::string_view text) const {
        for (int i = 0; i < screen->Exercise()->AnswerCount(); ++i) {
            if (screen->Exercise()->Answer(i).Text == text)
                return i;
        }
        ADD_FAILURE() << "no answer " << text;
        return 0;
    }
    void tick(std::string_view text, bool onMarker = false) {
        const auto i = static_cast<std::size_t>(answer(text));
        // A label and its marker both toggle the same answer, and they share one index across the
        // Labels and Markers vectors.
        QTest::mouseClick(onMarker ? screen->Answers.Markers[i] : screen->Answers.Labels[i],
                          Qt::LeftButton);
    }
    QImage marker(std::string_view text) const {
        return screen->Answers.Markers[static_cast<std::size_t>(answer(text))]->pixmap().toImage();
    }
};

TEST_F(Wybor2Fixture, OffersOnlyTheInstructionCheckAndExitButtons) {
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->btn_sprawdz->isVisible());
    EXPECT_TRUE(screen->btn_Zakoncz->isVisible());
    EXPECT_FALSE(screen->btn_Book->isVisible());
    EXPECT_FALSE(screen->btn_Ravozore->isVisible());
    EXPECT_FALSE(screen->btn_Multimedia->isVisible());
    EXPECT_FALSE(screen->btn_SBiog->isVisible());
    // The frame takes x, y and width 40, 60 and 450 from the Tekst line. Labels start at the
    // descriptor's Ramka origin 80, 200 and step 26 pixels a row, so the fourth sits at y 278.
    EXPECT_EQ(screen->DXRamka->geometry(), QRect(40, 60, 450, 450));
    EXPECT_EQ(screen->Answers.Labels[3]->pos(), QPoint(80, 200 + 3 * 26));
}

TEST_F(Wybor2Fixture, TicksToggleAndTheRightOnesSolve) {
    const QImage unticked = marker("rzeka");
    tick("rzeka");
    tick("morze", true);
    tick("g\xf3ra");
    // Marker pixmaps are compared as images: a ticked marker differs from the unticked one, and
    // unticking the last answer through its marker restores the unticked picture exactly.
    EXPECT_NE(marker("rzeka"), unticked);
    tick("g\xf3ra", true);
    EXPECT_EQ(marker("g\xf3ra"), unticked);
    // Only rzeka and morze, the two right answers, are ticked at this point, so the first check
    // solves the exercise.
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(program.Results().Row(1).ResultPoints[0], 8);
}

TEST_F(Wybor2Fixture, AllFourTickedAreWipedAndAWrongTickIsTakenAway) {
    for (const char* word : {"rzeka", "morze",
                             "\xbf"
                             "aba",
                             "g\xf3ra"})
        tick(word);
    // Four ticks are refused without ending the exercise, and every tick is cleared, so the next
    // try starts from nothing.
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Finished);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(screen->Exercise()->Ticked(i)) << i;

    tick("rzeka");
    tick("g\xf3ra");
    screen->btn_sprawdz->clicked();
    // The second check keeps the right tick and drops the wrong one, while morze is still
    // unticked.
    EXPECT_TRUE(screen->Exercise()->Ticked(answer("rzeka")));
    EXPECT_FALSE(screen->Exercise()->Ticked(answer("g\xf3ra")));
    EXPECT_FALSE(screen->Exercise()->Ticked(answer("morze")));

    // The third check ends the exercise even though morze is still missing, and it opens the
    // summary form.
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    TPodsumowanieForm& summary = program.PodsumowanieForm();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(summary.Tag, 19);
    const QImage ticked = marker("rzeka");
    QTest::mouseClick(summary.btn_OK_True, Qt::LeftButton);
    // After OK on the summary the solution is shown: morze's marker now looks ticked, while the
    // model still records it as unticked.
    EXPECT_EQ(marker("morze"), ticked);
    EXPECT_FALSE(screen->Exercise()->Ticked(answer("morze")));
    // Finished: a click ticks nothing.
    tick("g\xf3ra");
    EXPECT_FALSE(screen->Exercise()->Ticked(answer("g\xf3ra")));
}

TEST_F(Wybor2Fixture, NoRightAnswerIsSolvedByCheckingWithNothingTicked) {
    // CurrentEntry is set to 2 before the second file starts, and its results are read from row 2;
    // with only two answers, the third label is hidden.
    program.Running().CurrentEntry = 2;
    ASSERT_TRUE(program.StartExercise(QStringLiteral("\\4_FO\\zdania_S.fcs")));
    EXPECT_FALSE(screen->Answers.Labels[2]->isVisible());
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(program.Results().Row(2).ResultPoints[0], 4);
}

} // namespace

namespace {

// Ticking all four is always wiped, so four right answers can never be given.
TEST(Wybor2CheckTest, WarnsWhenAllFourAnswersAreRight) {
    const std::string head = "Tekst:   1,2,3,,,Ala\r\nOdpowiedzi: ";
    const struct {
        const char* name;
        std::string file;
        std::size_t warnings;
    } cases[] = {
        {"two of four right", RzFile, 0},
        {"all four right", head + "4\r\na*1\r\nb*1\r\nc*1\r\nd*1\r\n", 1},
        {"all three right", head + "3\r\na*1\r\nb*1\r\nc*1\r\n", 0},
    };
    TempTree tree;
    // Each case is written to a real file and checked through the registration's CheckFile. Only
    // four answers that are all right raise a warning, because three right answers out of three
    // can still be ticked without being wiped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tree.write("c.wyb", c.file);
        EXPECT_EQ(
            Wybor2Registration.CheckFile(QString::fromStdString((tree.path() / "c.wyb").string()))
                .size(),
            c.warnings);
    }
}

} // namespace

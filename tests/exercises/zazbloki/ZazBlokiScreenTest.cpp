/*
 * Drives the block-marking exercise through its screen. The fixture installs one entry with a
 * two-line block file, starts it, puts recording narrators in place and keeps the exercise form.
 * Clicks land inside a word's place as computed by the screen's own layout. Results are read back
 * from the exercise's marking, the painted frame, the attempt count, the results row and the
 * summary form. Both wrong checks and refusals of an all-marked answer use up attempts.
 */
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/zazbloki/FrmCw_ZazBloki.h"
#include "exercises/zazbloki/ZazBlokiLayout.h"
#include "support/ExerciseStart.h"
#include "support/RecordingNarrators.h"
#include "support/TestProgram.h"
#include "users/FrmPodsumowanie.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// "Mały kot" is the answer block; "ciepłym" is bold, so it takes no click of its own.
// Words: 0 Mały, 1 kot, 2 śpi, 3 na, 4 ciepłym, 5 piecu.
const char* const BlockFile = "$ Ma\xb3y kot # \x9cpi\r\n"
                              "# na % ciep\xb3ym piecu.\r\n";

const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Zaznacz podmiot.\r\n"
                               "Ramka:30,120,500,300\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Nieuzywany\r\n"
                               "Dobre rady: 0\r\n"
                               "R: ZazBloki\r\n";

struct ZazBlokiFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    RecordingNarrators narrators;
    TCW_ZazBlokiForm* screen = nullptr;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/_Spis.txt", "ZB001_S =Podmiot=x=(podmiot)= =2=\r\n");
        tree.write("Zelmora/2_SK/ZB001_S.fcs", Descriptor);
        tree.write("Zelmora/2_SK/ZB001_S.zab", BlockFile);
        WritePlainBackground(tree, "2_SK");
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\2_SK\\ZB001_S.fcs")));
        // The launcher is set after the start, so every comment started from here on is recorded.
        program.Services().SetNarratorLauncher(&narrators);
        screen = static_cast<TCW_ZazBlokiForm*>(program.ExerciseForm(13));
    }

    void TearDown() override { program.EndProgram(); }

    void click(int word) {
        const ZazBlokiLayout layout = screen->Layout();
        const PlacedBlockWord& place = layout.Words()[static_cast<std::size_t>(word)];
        // The click lands 2 pixels inside the word's top left corner, in DXRamka coordinates.
        QTest::mouseClick(screen->DXRamka, Qt::LeftButton, {}, QPoint(place.X + 2, place.Y + 2));
    }

    std::string marking() const {
        std::string marks;
        for (int i = 0; i < screen->Exercise()->WordCount(); ++i)
            marks += screen->Exercise()->Selected(i) ? '+' : '.';
        return marks;
    }

    // Whether the word is painted in the marking blue.
    bool paintedBlue(int word) const {
        const ZazBlokiLayout layout = screen->Layout();
        const PlacedBlockWord& place = layout.Words()[static_cast<std::size_t>(word)];
        const QImage picture = screen->DXRamka->grab().toImage();
        const qreal scale = picture.devicePixelRatio();
        // The scan covers only the word's own rectangle, one line high, and scales each point by
        // the device pixel ratio to address the grabbed image. A single strongly blue pixel counts
        // as the marking colour.
        for (int y = place.Y; y < place.Y + layout.LineHeight(); ++y) {
            for (int x = place.X; x < place.X + place.Width; ++x) {
                const QColor pixel =
                    picture.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
                if (pixel.blue() > 200 && pixel.red() < 80 && pixel.green() < 80)
                    return true;
            }
        }
        return false;
    }
};

TEST_F(ZazBlokiFixture, AClickMarksTheWholeBlockBoldWordIncluded) {
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(program.Running().KindNumber, 13);
    EXPECT_EQ(screen->DXRamka->geometry(), QRect(30, 120, 500, 360));
    EXPECT_FALSE(paintedBlue(4));
    // Word 4 is bold, so clicking it does nothing, yet clicking word 5 marks its whole block,
    // words 3 to 5, and the bold word is painted blue with it.
    click(4); // the bold word alone does nothing
    EXPECT_EQ(marking(), "......");
    click(5);
    EXPECT_EQ(marking(), "...+++");
    EXPECT_TRUE(paintedBlue(4));
    EXPECT_FALSE(paintedBlue(2));
    click(3);
    EXPECT_EQ(marking(), "......");
}

TEST_F(ZazBlokiFixture, ARightAnswerEndsSolved) {
    click(1);
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(screen->Attempts, 1);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    EXPECT_TRUE(program.PodsumowanieForm().isVisible());
    EXPECT_EQ(program.Results().Row(1).ResultPercent, 100);
    click(3); // over: clicks change nothing
    EXPECT_EQ(marking(), "++....");
}

TEST_F(ZazBlokiFixture, ThreeWrongChecksGiveUpAndTheSolutionMarksTheAnswerBlocks) {
    click(2);
    screen->btn_sprawdz->clicked();
    // The first check rejects the lone block of word 2 and clears it. The second keeps block 1 and
    // clears block 3. The third, with only block 3 marked, ends the exercise with Attempts at 4.
    EXPECT_EQ(marking(), "......");
    EXPECT_FALSE(screen->Finished);
    click(0);
    click(3);
    screen->btn_sprawdz->clicked();
    EXPECT_EQ(marking(), "++....") << "the right block keeps its marking";
    click(0);
    click(3);
    screen->btn_sprawdz->clicked();
    EXPECT_EQ(marking(), "......");
    ASSERT_TRUE(screen->Finished);
    EXPECT_EQ(screen->Attempts, 4);
    EXPECT_EQ(program.PodsumowanieForm().Tag, 13);
    // ShowSolution marks only the answer block, and word 5 of the rejected block stays unpainted.
    program.ShowSolution(13);
    EXPECT_EQ(marking(), "++....");
    EXPECT_TRUE(paintedBlue(0));
    EXPECT_FALSE(paintedBlue(5));
}

TEST_F(ZazBlokiFixture, EveryWordMarkedIsRefusedWithoutEndingEvenAtTheThirdCheck) {
    for (const bool man : {false, true}) {
        // The exercise restarts for each sex, so each run begins with no marking and no attempts
        // used; the narrator record is cleared after the restart.
        ASSERT_TRUE(program.StartExercise(QStringLiteral("\\2_SK\\ZB001_S.fcs")));
        program.SignedInPupil().UserSex = man ? "man" : "woman";
        narrators.started.clear();
        for (int check = 1; check <= 3; ++check) {
            // Words 0, 2 and 3 fall in the three blocks, so these clicks mark every word.
            click(0);
            click(2);
            click(3);
            ASSERT_EQ(marking(), "++++++");
            screen->btn_sprawdz->clicked();
            EXPECT_EQ(marking(), "......") << check;
            EXPECT_EQ(screen->Attempts, check);
        }
        EXPECT_FALSE(screen->Finished);
        EXPECT_TRUE(screen->btn_sprawdz->isVisible());
        EXPECT_FALSE(program.PodsumowanieForm().isVisible());
        // A boy hears one of the two comments at every refusal, and no wrong-answer comment.
        ASSERT_EQ(narrators.started.size(), man ? 3U : 0U);
        for (const RecordingNarrators::Start& start : narrators.started) {
            EXPECT_EQ(start.at, QPoint(100, 100));
            EXPECT_TRUE((start.narrator == 'C' && start.comment == "C_PF_C01") ||
                        (start.narrator == 'M' && start.comment == "M_ZW_C01"))
                << start.narrator << " " << start.comment;
        }
    }
    // The refusals used the attempts up: the next check gives the exercise up, right or not.
    click(0);
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(program.Running().AttemptNumber, 4);
    EXPECT_EQ(program.PodsumowanieForm().Tag, 13);
}

TEST_F(ZazBlokiFixture, ABadFileIsRefusedAndTheExerciseOnShowStays) {
    std::string tooLong;
    // There is one word per line and ZazBlokiMaxWords plus one of them, so the message names the
    // count one over the limit as well as the limit.
    for (int word = 0; word <= ZazBlokiMaxWords; ++word)
        tooLong += "s\xb3owo\r\n";
    const TempTree& tree = test.installation.tree();
    tree.write("Zelmora/2_SK/ZB002_S.fcs", Descriptor);
    tree.write("Zelmora/2_SK/ZB002_S.zab", tooLong);
    tree.write("Zelmora/2_SK/ZB003_S.fcs", Descriptor);
    // A block is marked first so the test can see the running exercise keep its state through the
    // failed starts.
    click(0);
    const struct {
        const char* name;
        QString descriptor;
        QStringList shown;
    } cases[] = {
        {"more words than the exercise holds",
         QStringLiteral("\\2_SK\\ZB002_S.fcs"),
         {QStringLiteral("ZB002_S.zab"), QStringLiteral("301"), QStringLiteral("300")}},
        {"no exercise file",
         QStringLiteral("\\2_SK\\ZB003_S.fcs"),
         {QStringLiteral("ZB003_S.zab")}},
    };
    for (const auto& c : cases) {
        test.messages.shown.clear();
        EXPECT_FALSE(program.StartExercise(c.descriptor)) << c.name;
        ASSERT_EQ(test.messages.shown.size(), 1) << c.name;
        for (const QString& part : c.shown)
            EXPECT_TRUE(test.messages.shown.front().contains(part))
                << c.name << ": " << test.messages.shown.front().toStdString();
        EXPECT_EQ(program.Running().CurrentExerciseName, "ZB001_S") << c.name;
        EXPECT_EQ(marking(), "++....") << c.name;
        EXPECT_TRUE(screen->isVisible()) << c.name;
    }
    // The last click unmarks block 1, which shows the screen still takes clicks after the refused
    // starts.
    click(0);
    EXPECT_EQ(marking(), "......");
}

} // namespace

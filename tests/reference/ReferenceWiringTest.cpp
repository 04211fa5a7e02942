/*
 * Runs the whole program to check two ways into reference pages. The room's dictionary button
 * opens a chooser listing every entry of the all-entries file. An exercise's biography button
 * opens the named writer's page without blocking the exercise. SetUp writes an index entry naming
 * the biography B_prus, three all-entries lines and that writer's HTML page.
 */
#include "controls/SKDrawList2.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseScreen.h"
#include "htmlview/PageViewer.h"
#include "navigation/FrmMain.h"
#include "reference/FrmUniversal2.h"
#include "reference/FrmWybierzCos.h"
#include "support/ExerciseStart.h"
#include "support/WhenShown.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// An exercise that names one writer's biography; the index holds two writers and a grammar
// term.
struct ReferenceWiring : ::testing::Test {
    TestProgram test;
    Program& program = test.program;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/_Spis.txt", "nie_F =Pisownia nie=x=(nie)=Fzamek,B_prus=2=\r\n");
        tree.write("Zelmora/1_FL/nie_F.fcs", PlainSpacjeDescriptor);
        tree.write("Zelmora/1_FL/nie_F.spc", PlainSpacjeExercise);
        tree.write("Zelmora/_Wszyst.txt", "B_mick = Adam Mickiewicz = = =\r\n"
                                          "G_rzecz = rzeczownik = = =\r\n"
                                          "B_prus = Boles\xB3"
                                          "aw Prus = Flalka,Nwiatr, = =\r\n");
        // The literal is split after "\xB3" so that the hex escape ends there instead of taking
        // the following "a".
        tree.write("CD/S_biog/B_prus.htm", "<html><body>Boles\xB3"
                                           "aw Prus</body></html>");
        WritePlainBackground(tree, "1_FL");
    }
    void TearDown() override { program.EndProgram(); }
};

TEST_F(ReferenceWiring, TheRoomsDictionaryButtonOpensTheChooser) {
    ASSERT_TRUE(test.CreateAndStart());
    program.EnterMainRoom();
    int listed = -1;
    WhenShown whenShown(program.WybierzCosForm(), [&] {
        listed = program.WybierzCosForm().ListBox1->count();
        program.WybierzCosForm().close();
    });
    QTest::mouseClick(program.MainForm().TB_Cos, Qt::LeftButton);
    // All three entries are listed, the grammar term included.
    EXPECT_EQ(listed, 3);
    EXPECT_FALSE(program.WybierzCosForm().isVisible());
}

TEST_F(ReferenceWiring, TheBiographyButtonShowsTheNamedWriterBesideTheExercise) {
    ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_fl\\NIE_F.fcs")));
    ExerciseScreen* screen = program.ExerciseForm(12);
    ASSERT_TRUE(screen->btn_SBiog->isVisible());
    QTest::mouseClick(screen->btn_SBiog, Qt::LeftButton);
    TS_Universal2Form& page = program.Universal2Form();
    ASSERT_TRUE(page.isVisible()) << test.messages.shown.join('\n').toStdString();
    // Not modal: the click has returned while the page is up.
    EXPECT_FALSE(page.IsModal());
    EXPECT_EQ(page.FrameViewer1->toPlainText(), QStringLiteral("Bolesław Prus"));
    EXPECT_TRUE(page.btn_Multimedia->isVisible());
    // Both writers are listed: the neighbour before is Mickiewicz.
    EXPECT_EQ(page.btn_Left->toolTip(), QStringLiteral("Adam Mickiewicz"));
    // Prus comes last of the writers in the file, so there is no neighbour after him and the right
    // button is hidden.
    EXPECT_FALSE(page.btn_Right->isVisible());
    // The exercise stays usable beside it.
    EXPECT_TRUE(screen->isVisible());
}

} // namespace

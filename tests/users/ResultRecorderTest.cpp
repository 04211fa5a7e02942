/*
 * Drives a ResultRecorder for the signed-in pupil "ola" over a catalogue each test writes itself,
 * and checks the percentage on the summary form, the bytes of the pupil's result file, the points
 * in the result table, the messages, the sound and the narrator comments. Start writes the
 * installation files, starts the program, and builds the summary form, a new pupil's result table,
 * the result file writer and the recorder. The tests then read the recorder's effects back through
 * the same fixture members it was built from. Solve stands in for the exercise screens, one call
 * per solved position. Every random draw is scripted, so which sound or comment is picked is
 * fixed, and an unscripted draw fails the test.
 */
#include "users/ResultRecorder.h"
#include "ScriptedRandom.h"
#include "controls/TransparentButton.h"
#include "navigation/RunningExercise.h"
#include "platform/MediaPlayer.h"
#include "shell/FrmPodklad.h"
#include "shell/SharedServices.h"
#include "support/RecordingNarrators.h"
#include "support/RecordingSolutions.h"
#include "support/SilentWave.h"
#include "support/TestProgram.h"
#include "users/FrmPodsumowanie.h"
#include "users/Pupil.h"
#include "users/PupilResultFile.h"
#include "users/ResultFile.h"
#include "users/ResultTable.h"
#include "users/TopTenState.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The result recording of a signed-in pupil, over a catalogue of the test's own.
class RecorderTest : public ::testing::Test {
protected:
    // The flags are Dravik.ini's six, from O_Info to O_Animki2.
    void Start(const std::vector<std::string>& spis, const std::string& flags = "100000") {
        std::string text;
        for (const std::string& line : spis)
            text += line + "\r\n";
        // The lines are joined with CR LF ends and written as the catalogue, before the program
        // starts and reads it.
        test.installation.tree().write("Zelmora/_Spis.txt", text);
        // An empty result file for the folder "ola", so ResultFile reads an empty string until the
        // recorder writes; the tests that expect nothing written rely on that.
        test.installation.tree().write("Zelmora/Login/ola/dane.txt", "");
        // A short silent wave gives the player a file to load when the "bad" sound is picked; the
        // tests spot that sound by the player's file name ending in Bad.wav.
        test.installation.tree().write("CD/Sound/Bad.wav", silentWave(100));
        test.installation.writeSettings(flags);
        ASSERT_TRUE(test.CreateAndStart());
        Program& program = test.program;
        // Comment starts go to the recording launcher, so the tests can read back through
        // narrators.comments() which ones were started.
        program.Services().SetNarratorLauncher(&narrators);
        summary =
            std::make_unique<TPodsumowanieForm>(program.Kit(), program, &program.PodkladForm());
        // The table starts as a new pupil's, with every entry empty, whatever the result file
        // holds.
        results = ResultTable::NewPupil(program.Catalogue());
        resultFile =
            std::make_unique<PupilResultFile>(program.Catalogue(), results, program.Messages());
        // The writer's path is the pupil's dane.txt under the Login folder, the same file
        // ResultFile reads back.
        resultFile->SetPath(ResultFilePath(program.InstallRoot(), "ola"));
        // The recorder is given the fixture's own table, running exercise, pupil and top-ten
        // state, which the tests inspect after each record.
        recorder = std::make_unique<ResultRecorder>(
            RecordingState{program.Catalogue(), running, results, pupil, topTen,
                           program.CurrentSettings()},
            RecordingOutlets{*summary, program.Services(), *resultFile, program.Messages(),
                             random});
        // Entry numbers start at 1, so every test records into the first catalogue entry.
        running.CurrentEntry = 1;
    }

    // The exercise at `position` solved at check `check`; the last one of its entry also
    // closes the entry, as the exercise screens do.
    void Solve(int position, int check) {
        // Position 0 is the entry's own and positions 1 onwards are its components; the check is
        // the attempt that solved it.
        running.TestPosition = position;
        running.AttemptNumber = check;
        // This call records one solved position; the call with the flags swapped is the one that
        // closes the entry.
        recorder->RecordResult(false, true);
        // A test entry with two components has positions 0 to 2, and only position 2 closes it; a
        // plain exercise has no components, so its position 0 both records and closes.
        if (position == test.program.Catalogue().Entry(running.CurrentEntry).ComponentCount())
            recorder->RecordResult(true, false);
    }

    std::string ResultFile() const {
        // Opened in binary so the CR LF line ends are compared exactly as written.
        std::ifstream file(test.installation.tree().path() / "Zelmora/Login/ola/dane.txt",
                           std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    TestProgram test;
    RecordingNarrators narrators;
    ScriptedRandom random;
    ResultTable results;
    RunningExercise running;
    Pupil pupil{"Ola", "ola", 1, "woman"};
    TopTenState topTen{1000, 0};
    std::unique_ptr<TPodsumowanieForm> summary;
    std::unique_ptr<PupilResultFile> resultFile;
    std::unique_ptr<ResultRecorder> recorder;
};

// Weights 2, 2 and 4 give a maximum of (2 + 2 + 4) × 4 = 32, and checks 1, 2 and 1 earn 8 + 6 + 16
// = 30. 30 of 32 is 93.75, shown as 94. Nothing is shown or written before the entry closes. Once
// it closes, the test's row holds its three points and the untouched plain exercise keeps a row of
// zeros.
TEST_F(RecorderTest, AFinishedTestShowsItsPercentageAndIsWrittenAtOnce) {
    Start({"zdanie_S =Test ze sk\xb3"
           "adni=x=(s)= =2=",
           "podmiot_S =.B Podmiot=x=(s)= =2=", "orzeczenie_S =.C Orzeczenie=x=(s)= =4=",
           "inne_F =Inne=x=(s)= =1="});
    random.Script({0}); // no "bad" sound
    Solve(0, 1);
    Solve(1, 2);
    EXPECT_FALSE(summary->isVisible());
    EXPECT_EQ(ResultFile(), "");
    Solve(2, 1);

    EXPECT_TRUE(summary->isVisible());
    EXPECT_EQ(summary->lbl_Procenty->text(), QStringLiteral("Poprawność rozwiązania: 94 %"));
    EXPECT_EQ(summary->lbl_Cwiczenie->text(), QStringLiteral("Ćwiczenie: Test ze składni"));
    EXPECT_EQ(ResultFile(), "zdanie_S=94=00-00-00=0=8=6=16=\r\ninne_F=0=00-00-00=0=0=\r\n");
    EXPECT_EQ(results.TotalPoints(), 30);
    EXPECT_TRUE(test.messages.shown.isEmpty()) << test.messages.shown.join('\n').toStdString();
    EXPECT_FALSE(test.program.Services().SoundPlayer().fileName().endsWith("Bad.wav"));
    // Exactly the one scripted draw was made.
    EXPECT_TRUE(random.Exhausted());
}

// Only position 0 is solved, so 4 points of a maximum of 8 gives 50 %. Pressing OK hides the
// summary and hands its Tag, 12, to the solution display as the kind.
TEST_F(RecorderTest, AGivenUpLastPositionShowsThePercentageAndOffersTheAnswers) {
    Start({"zdanie_S =Test=x=(s)= =1=", "podmiot_S =.B Podmiot=x=(s)= =1="});
    RecordingSolutions solutions(*summary);
    test.program.SetSolutionDisplay(&solutions);
    random.Script({6}); // the "bad" sound
    Solve(0, 1);
    running.TestPosition = 1;
    summary->Tag = 12;
    // Closes the entry with position 1 never recorded: its weight stays in the maximum and its
    // points stay 0.
    recorder->RecordResult(true, false);

    EXPECT_EQ(summary->lbl_Procenty->text(), QStringLiteral("Poprawność rozwiązania: 50 %"));
    EXPECT_TRUE(test.program.Services().SoundPlayer().fileName().endsWith("Bad.wav"));
    QTest::mouseClick(summary->btn_OK_True, Qt::LeftButton);
    EXPECT_FALSE(summary->isVisible());
    EXPECT_EQ(solutions.kinds, std::vector<int>{12});
    EXPECT_EQ(ResultFile(), "zdanie_S=50=00-00-00=0=4=0=\r\n");
}

// With every weight 0 the maximum is 0. The recorder reports the division by zero as a message and
// still shows the summary, at 0 %.
TEST_F(RecorderTest, WeightZeroEverywhereWarnsAndScoresNothing) {
    Start({"zero_F =Zero=x=(s)= =0="});
    random.Script({0});
    Solve(0, 1);
    EXPECT_EQ(test.messages.shown, QStringList{QStringLiteral("Dzielenie przez 0")});
    EXPECT_EQ(summary->lbl_Procenty->text(), QStringLiteral("Poprawność rozwiązania: 0 %"));
    EXPECT_TRUE(summary->isVisible());
}

// Weight 3 earns 12 of 12 at check 1 and 9 of 12 at check 2. Solved whole, the closing exercise
// starts a narrator comment, with no draw and no summary; otherwise the summary shows and makes
// its one draw. The same row is rewritten each case, since points are replaced, not added.
TEST_F(RecorderTest, AClosingExerciseSolvedWholeIsMetByANarratorInsteadOfTheSummary) {
    const struct {
        int check;
        std::vector<std::string> comments;
        bool summary;
        const char* file;
    } cases[] = {
        {1, {"M_KC_D03"}, false, "wy099_F=100=00-00-00=0=12=\r\n"},
        {2, {}, true, "wy099_F=75=00-00-00=0=9=\r\n"},
    };
    Start({"wy099_F =Koniec=x=(s)= =3="});
    // Marks the running exercise as wy099_F, the closing exercise this test is about.
    running.CurrentExerciseName = "wy099_F";
    for (const auto& c : cases) {
        narrators.started.clear();
        // Hidden so that each case's visibility comes from its own Solve alone.
        summary->hide();
        // Only the case that shows the summary draws.
        if (c.summary)
            random.Script({0});
        Solve(0, c.check);
        EXPECT_EQ(narrators.comments(), c.comments) << "check " << c.check;
        EXPECT_EQ(summary->isVisible(), c.summary) << "check " << c.check;
        EXPECT_EQ(ResultFile(), c.file) << "check " << c.check;
    }
}

// Every position weighs 2, so each one solved at check 1 earns 8 and the total goes 8, 16, 24.
// Only the third passes the threshold of 20, which gives place 5 and the last narrator comment.
// Only the praise at position 1 sets CommentShown.
TEST_F(RecorderTest, CommentsOnSolvedExercisesAndTheWayIntoTheTopFive) {
    Start({"zdanie_S =Test=x=(s)= =2=", "podmiot_S =.B Podmiot=x=(s)= =2=",
           "orzeczenie_S =.C Orzeczenie=x=(s)= =2="},
          "100001");
    topTen.TopTenThreshold = 20;

    random.Script({9, 2, 8}); // no praise, so the short one: its eighth name
    Solve(0, 1);
    EXPECT_FALSE(running.CommentShown);
    random.Script({1, 46}); // the praise: the girls' last one that is no greeting
    Solve(1, 1);
    EXPECT_TRUE(running.CommentShown);
    random.Script({9, 9, 11}); // neither praise; then past the threshold: the boy narrator
    Solve(2, 1);
    EXPECT_FALSE(running.CommentShown);

    EXPECT_EQ(narrators.comments(), (std::vector<std::string>{"C_KC_d04", "M_KC_o04", "D_N_o01"}));
    EXPECT_EQ(topTen.TopTenPlace, 5);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_TRUE(random.Exhausted());

    // Once told, the pupil is not told again until the list is computed anew.
    narrators.started.clear();
    // Zeroes the three positions of entry 1, so solving them again earns the same 24 points and
    // crosses 20 a second time.
    results.ResetEntryPoints(1, 2);
    // Two draws per position, none of them a praise, as at the third position above.
    random.Script({9, 9, 9, 9, 9, 9});
    for (int position = 0; position <= 2; ++position)
        Solve(position, 1);
    EXPECT_TRUE(narrators.started.empty());
}

// A weight that is not a number stops the step before any points are counted. The first message
// names the catalogue file and the entry, and nothing is scored, shown or written.
TEST_F(RecorderTest, AWeightThatIsNoNumberAbandonsTheStep) {
    Start({"zly_F =Zly=x=(s)= =dwa="});
    Solve(0, 1);
    ASSERT_EQ(test.messages.shown.size(), 2);
    EXPECT_TRUE(test.messages.shown[0].contains(QStringLiteral("_Spis.txt")));
    EXPECT_TRUE(test.messages.shown[0].contains(QStringLiteral("pozycja 1 (zly_F)")));
    EXPECT_EQ(results.TotalPoints(), 0);
    EXPECT_FALSE(summary->isVisible());
    EXPECT_EQ(ResultFile(), "");
}

TEST_F(RecorderTest, AResultFileThatCannotBeWrittenIsReportedAndTheSummaryStillShown) {
    Start({"cw_F =Cwiczenie=x=(s)= =1="});
    // A pupil folder that does not exist makes the write fail.
    resultFile->SetPath(ResultFilePath(test.program.InstallRoot(), "nieistniejacy"));
    random.Script({0});
    Solve(0, 1);
    ASSERT_EQ(test.messages.shown.size(), 1);
    EXPECT_TRUE(test.messages.shown[0].contains(QStringLiteral("nieistniejacy/dane.txt")));
    EXPECT_TRUE(summary->isVisible());
    // The table keeps the result although the file was not written.
    EXPECT_EQ(results.Row(1).ResultPercent, 100);
}

// With the fourth flag set, a wrong answer draws once at any check, but a comment is spoken only
// at checks 1 and 2 and only for some drawn values. With that flag off, no draw is made at all.
TEST_F(RecorderTest, WrongAnswersAreCommentedAfterTheFirstTwoChecksOnly) {
    const struct {
        const char* flags;
        int attempts;
        std::vector<int> draws;
        bool spoken;
        std::vector<std::string> comments;
    } cases[] = {
        {"100100", 1, {4}, true, {"C_WC_o02"}},
        {"100100", 2, {1}, true, {"C_WC_o03"}},
        {"100100", 2, {5}, false, {}},
        {"100100", 3, {1}, false, {}},
        {"100100", 4, {1}, false, {}},
        {"100001", 1, {}, false, {}}, // O_Animki off: no draw at all
    };
    Start({"cw_F =Cwiczenie=x=(s)= =1="});
    for (const auto& c : cases) {
        // The flags are rewritten and reread for each case, and the recorder sees the change at
        // once.
        test.installation.writeSettings(c.flags);
        ASSERT_TRUE(test.program.ReadSettings());
        narrators.started.clear();
        random.Script(c.draws);
        EXPECT_EQ(recorder->WrongAnswerComment(c.attempts), c.spoken)
            << c.flags << " " << c.attempts;
        EXPECT_EQ(narrators.comments(), c.comments) << c.flags << " " << c.attempts;
        // Exhausted proves each case drew exactly the values scripted, so the last case proves no
        // draw at all.
        EXPECT_TRUE(random.Exhausted()) << c.flags << " " << c.attempts;
    }
}

} // namespace

#include "app/Program.h"
#include "controls/DropDownCell.h"
#include "controls/FreshOnMouse.h"
#include "controls/SKDrawList2.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/spacje/FrmCw_Spacje.h"
#include "exercises/wpisywanie/FrmCw_Wpisywanie.h"
#include "exercises/wpisywanie/WpisywanieExercise.h"
#include "exercises/wybor/FrmCw_Wybor.h"
#include "exercises/wybor/WyborExercise.h"
#include "guidance/FrmPoprawne.h"
#include "guidance/FrmPoprawne2.h"
#include "navigation/ExerciseFolders.h"
#include "navigation/FrmMain.h"
#include "navigation/FrmWybCwicz.h"
#include "navigation/FrmWybTestLit.h"
#include "navigation/Launcher.h"
#include "platform/Codec.h"
#include "platform/TextFiles.h"
#include "shell/FrmZapytanie.h"
#include "support/DemoProgram.h"
#include "support/TypedKeys.h"
#include "support/WhenShown.h"
#include "users/FrmLogin.h"
#include "users/FrmNewLogin.h"
#include "users/FrmPodsumowanie.h"
#include "users/Scoring.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <vector>

namespace {

void SignUp(Program& program, const char* name) {
    // Each modal screen is answered once it is up: a timer could fire in an event loop that
    // runs before it shows.
    const WhenShown answer(program.NewLoginForm(), [&program, name] {
        TNewLoginFOrm& form = program.NewLoginForm();
        QTest::keyClicks(form.Edit1, name);
        QTest::mouseClick(form.btn_OK, Qt::LeftButton);
    });
    QTest::mouseClick(program.LoginForm().btn_nowy, Qt::LeftButton);
}

// A pupil's first session on a copy of the demo installation, driven the way a pupil does it.
TEST(EndToEnd, APupilSolvesASpacesExerciseAndFindsThePointsSaved) {
    DemoProgram demo;
    Program& program = demo.program;
    const std::filesystem::path& install = demo.install;
    ASSERT_TRUE(demo.Start()) << demo.Messages();

    // A new pupil: the name, then O.K.
    SignUp(program, "Ala");
    ASSERT_EQ(program.SignedInPupil().Name, "Ala") << demo.Messages();
    EXPECT_TRUE(program.MainForm().isVisible());
    EXPECT_FALSE(program.LoginForm().isVisible());

    // The exercise chooser: "by" with verbs, found by its title, since the exercises of other
    // kinds sort among the demo's; solved at the first check.
    int entry = 0;
    const WhenShown choose(program.WybCwiczForm(), [&] {
        TWybCwiczForm& chooser = program.WybCwiczForm();
        const QList<QListWidgetItem*> rows =
            chooser.ListBox1->findItems(QString::fromUtf8("Cząstka „by”"), Qt::MatchStartsWith);
        ASSERT_EQ(rows.size(), 1);
        const int row = chooser.ListBox1->row(rows.front());
        chooser.ListBox1->setCurrentRow(row);
        entry = chooser.ListBox1->ItemValue(row);
        QTest::mouseClick(chooser.btn_OK, Qt::LeftButton);
        auto* screen = static_cast<TCW_SpacjeForm*>(program.ActiveExerciseForm());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->isVisible());
        for (int line = 0; line < screen->Exercise()->LineCount(); ++line) {
            if (line > 0)
                QTest::keyClick(screen->Edit1, Qt::Key_Down);
            screen->Edit1->setText(FromCp1250(screen->Exercise()->Line(line).Answers.front()));
        }
        screen->btn_sprawdz->clicked();
        TPodsumowanieForm& summary = program.PodsumowanieForm();
        EXPECT_TRUE(summary.isVisible());
        EXPECT_EQ(summary.lbl_Procenty->text(), QString::fromUtf8("Poprawność rozwiązania: 100 %"));
        QTest::mouseClick(summary.btn_OK_True, Qt::LeftButton);
        QTest::mouseClick(screen->btn_Zakoncz, Qt::LeftButton);
        EXPECT_FALSE(screen->isVisible());
        QTest::keyClick(&chooser, Qt::Key_Escape);
    });
    program.OpenExerciseChooser();
    ASSERT_GT(entry, 0);

    // Quitting through the question.
    const WhenShown sayYes(program.ZapytanieForm(), [&program] {
        QTest::mouseClick(program.ZapytanieForm().btn_tak, Qt::LeftButton);
    });
    program.ConfirmQuit();
    EXPECT_TRUE(program.Ended());

    // The pupil's own folder, as the registry gave it.
    const std::vector<std::string> results = ReadTextLines(QString::fromStdString(
        (install / "Login" / program.SignedInPupil().Folder / "dane.txt").string()));
    const std::string& row = results.at(static_cast<std::size_t>(entry - 1));
    const std::string weight = program.Catalogue().Entry(entry).EntryWeight;
    EXPECT_EQ(row.substr(0, row.find('=')), program.Catalogue().Entry(entry).EntryName);
    EXPECT_NE(row.find("=100="), std::string::npos) << row;
    EXPECT_NE(row.find("=1=" + std::to_string(4 * ReadWeight(weight).value()) + "="),
              std::string::npos)
        << row;
}

// Key by key into the open answer box of a typed-answers screen, as a keyboard sends them, then
// Enter, which opens the next box.
void TypeAnswer(TCW_WpisywanieForm& screen, const QString& text) {
    QPlainTextEdit* open = nullptr;
    for (QPlainTextEdit* edit : screen.Edit) {
        if (edit->isVisible())
            open = edit;
    }
    ASSERT_NE(open, nullptr);
    TypeKeyByKey(open, text);
    QTest::keyClick(open, Qt::Key_Return);
}

// The literature tests as a pupil finds them from the room: the chooser lists every test whose
// positions lie in the literature folder, the ballads test opens with typed answers, and once
// they are right "Następne ćwiczenie" opens the next position, a screen of another kind.
TEST(EndToEnd, APupilStartsALiteratureTestAndMovesOnToItsNextPosition) {
    DemoProgram demo;
    Program& program = demo.program;
    ASSERT_TRUE(demo.Start()) << demo.Messages();
    SignUp(program, "Ewa");
    ASSERT_EQ(program.SignedInPupil().Name, "Ewa") << demo.Messages();

    const ExerciseCatalogue& catalogue = program.Catalogue();
    QStringList literatureTests;
    int ballads = 0;
    for (int entry = 1; entry <= catalogue.Count(); ++entry) {
        const CatalogueEntry& candidate = catalogue.Entry(entry);
        if (IsTestTitle(candidate.EntryTitle) &&
            ComponentFolder(candidate.EntryName) == LiteraturaFolder)
            literatureTests << FromCp1250(candidate.EntryTitle);
        if (candidate.EntryName == "LIT01")
            ballads = entry;
    }
    EXPECT_GE(literatureTests.size(), 2);
    ASSERT_GT(ballads, 0);

    TWybTestLitForm& chooser = program.WybTestLitForm();
    const WhenShown choose(chooser, [&] {
        QStringList rows;
        int balladsRow = -1;
        for (int row = 0; row < chooser.ListBox1->count(); ++row) {
            rows << chooser.ListBox1->item(row)->text();
            if (chooser.ListBox1->ItemValue(row) == ballads)
                balladsRow = row;
        }
        EXPECT_EQ(rows, literatureTests);
        ASSERT_GE(balladsRow, 0);
        chooser.ListBox1->setCurrentRow(balladsRow);
        QTest::mouseClick(chooser.btn_OK, Qt::LeftButton);

        auto* typed = dynamic_cast<TCW_WpisywanieForm*>(program.ActiveExerciseForm());
        ASSERT_NE(typed, nullptr) << demo.Messages();
        EXPECT_TRUE(typed->isVisible());
        // Literature has no handbook page.
        EXPECT_FALSE(typed->btn_Book->isVisible());
        const WpisywanieExercise& exercise = *typed->Exercise();
        for (int question = 0; question < exercise.QuestionCount(); ++question)
            TypeAnswer(*typed, FromCp1250(exercise.Question(question).Answers.front()));
        {
            // The praise panel closes itself after a while; the test does not wait for it.
            const WhenShown closePraise(program.Poprawne2Form(),
                                        [&program] { program.Poprawne2Form().close(); });
            typed->btn_sprawdz->clicked();
        }
        EXPECT_TRUE(typed->Finished);
        ASSERT_TRUE(typed->btn_Next->isVisible());
        QTest::mouseClick(typed->btn_Next, Qt::LeftButton);

        ExerciseScreen* next = program.ActiveExerciseForm();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->Kind().KindNumber, KindByName("Zaznaczanie")->KindNumber);
        EXPECT_TRUE(next->isVisible());
        EXPECT_FALSE(typed->isVisible());
        EXPECT_FALSE(next->btn_Book->isVisible());
        EXPECT_EQ(program.Running().TestPosition, 1);

        const WhenShown sayYes(program.ZapytanieForm(), [&program] {
            QTest::mouseClick(program.ZapytanieForm().btn_tak, Qt::LeftButton);
        });
        QTest::mouseClick(next->btn_Zakoncz, Qt::LeftButton);
        EXPECT_FALSE(next->isVisible());
        QTest::keyClick(&chooser, Qt::Key_Escape);
    });
    program.OpenLiteratureTestChooser();

    const ResultRow& row = program.Results().Row(ballads);
    EXPECT_EQ(row.ResultRuns, 1);
    EXPECT_EQ(row.ResultPoints[0], 4 * ReadWeight(catalogue.Entry(ballads).EntryWeight).value());
    EXPECT_TRUE(demo.messages.shown.isEmpty()) << demo.Messages();
    program.EndProgram();
}

// Every exercise of the demo, each test position included, starts from its folder with the real
// fonts: what the content checker cannot measure, such as a table reaching under the buttons,
// refuses an exercise only when it is started.
TEST(EndToEnd, EveryDemoExerciseStarts) {
    DemoProgram demo;
    Program& program = demo.program;
    ASSERT_TRUE(demo.Start()) << demo.Messages();
    SignUp(program, "Iga");
    const ExerciseCatalogue& catalogue = program.Catalogue();
    for (int entry = 1; entry <= catalogue.Count(); ++entry) {
        const CatalogueEntry& tested = catalogue.Entry(entry);
        std::vector<std::string> names{tested.EntryName};
        for (const CatalogueComponent& component : tested.Components)
            names.push_back(component.ComponentName);
        for (const std::string& name : names) {
            const QString fragment = QString::fromLatin1(ComponentFolder(name)) + FromCp1250(name) +
                                     QStringLiteral(".fcs");
            EXPECT_TRUE(program.StartExercise(fragment)) << name << ": " << demo.Messages();
            demo.messages.shown.clear();
        }
    }
    program.EndProgram();
}

// The single-choice screen has no check button: it judges each click. A pupil who finds the right
// answer at once solves a single-choice exercise; with a drop-down after it, three wrong picks
// give the exercise up. Returns whether the exercise ended solved.
bool AnswerByClicks(TCW_WyborForm& screen) {
    const WyborExercise& exercise = *screen.Exercise();
    int right = -1;
    for (int answer = 0; answer < exercise.AnswerCount(); ++answer) {
        if (exercise.Answer(answer).IsRight)
            right = answer;
    }
    EXPECT_GE(right, 0);
    screen.lbl_1Click(right, false);
    if (!exercise.DropDownMode())
        return true;
    const int rightPick = exercise.File().RightChoice - 1;
    const int wrongPick = rightPick == 0 ? 1 : 0;
    for (int pick = 0; pick < 3; ++pick) {
        QTest::mouseClick(screen.lbl_combo, Qt::LeftButton);
        QTest::mouseClick(screen.lbl_combo->Panel().Entries[static_cast<std::size_t>(wrongPick)],
                          Qt::LeftButton);
    }
    return false;
}

// The demo's tests that mix kinds: each "Następne ćwiczenie" closes one kind's screen and opens
// the next kind's. Positions are given up after three checks, except a first position that is
// solved at once; a single-choice position is answered by clicks.
struct MixedTest {
    const char* entryName;
    std::vector<int> kinds; // of the entry's own exercise, then of each component
    bool solveFirst;
};

void PrintTo(const MixedTest& test, std::ostream* out) {
    *out << test.entryName;
}

class MixedTests : public ::testing::TestWithParam<MixedTest> {};

TEST_P(MixedTests, RunThroughEveryKindOfTheirPositions) {
    const MixedTest& test = GetParam();
    DemoProgram demo;
    Program& program = demo.program;
    ASSERT_TRUE(demo.Start()) << demo.Messages();
    SignUp(program, "Ola");
    ASSERT_EQ(program.SignedInPupil().Name, "Ola") << demo.Messages();

    int entry = 0;
    for (int candidate = 1; candidate <= program.Catalogue().Count(); ++candidate) {
        if (program.Catalogue().Entry(candidate).EntryName == test.entryName)
            entry = candidate;
    }
    ASSERT_GT(entry, 0);
    const std::vector<int>& kinds = test.kinds;
    ASSERT_EQ(program.Catalogue().Entry(entry).ComponentCount() + 1,
              static_cast<int>(kinds.size()));
    const std::string& name = program.Catalogue().Entry(entry).EntryName;
    ASSERT_TRUE(program.ExerciseLauncher().StartFromChooser(
        entry, ExerciseChooserFolder(name).value_or(ComponentFolder(name))))
        << demo.Messages();

    std::vector<bool> solved(kinds.size());
    ExerciseScreen* previous = nullptr;
    for (std::size_t position = 0; position < kinds.size(); ++position) {
        ExerciseScreen* screen = program.ActiveExerciseForm();
        ASSERT_NE(screen, nullptr) << position;
        EXPECT_EQ(screen->Kind().KindNumber, kinds[position]) << position;
        EXPECT_TRUE(screen->isVisible()) << position;
        if (previous) {
            EXPECT_FALSE(previous->isVisible()) << "the screen before position " << position;
        }
        EXPECT_EQ(program.Running().TestPosition, static_cast<int>(position));
        const bool last = position + 1 == kinds.size();
        // The praise panel closes itself after a while, the correct-answer panel waits for the
        // pupil; the test does not wait for either. Narrators may comment on the first two
        // checks; a spoken praise may stand in for the panel.
        const WhenShown closePraise(program.Poprawne2Form(),
                                    [&program] { program.Poprawne2Form().close(); });
        const WhenShown acceptAnswer(program.PoprawneForm(), [&program] {
            QTest::mouseClick(program.PoprawneForm().btn_OK_True, Qt::LeftButton);
        });
        if (auto* choice = dynamic_cast<TCW_WyborForm*>(screen)) {
            solved[position] = AnswerByClicks(*choice);
        } else if (position == 0 && test.solveFirst) {
            screen->ShowSolution();
            screen->btn_sprawdz->clicked();
            solved[position] = true;
        } else {
            for (int check = 0; check < 3; ++check)
                screen->btn_sprawdz->clicked();
        }
        EXPECT_TRUE(screen->Finished) << position;
        EXPECT_FALSE(screen->btn_sprawdz->isVisible()) << position;
        EXPECT_EQ(screen->btn_Next->isVisible(), !last) << position;
        if (!last) {
            previous = screen;
            QTest::mouseClick(screen->btn_Next, Qt::LeftButton);
        }
    }
    TPodsumowanieForm& summary = program.PodsumowanieForm();
    EXPECT_TRUE(summary.isVisible());
    QTest::mouseClick(summary.btn_OK_True, Qt::LeftButton);

    const ResultRow& row = program.Results().Row(entry);
    EXPECT_EQ(row.ResultRuns, 1);
    const CatalogueEntry& tested = program.Catalogue().Entry(entry);
    for (std::size_t position = 0; position < kinds.size(); ++position) {
        const std::string& weight =
            position == 0 ? tested.EntryWeight : tested.Components[position - 1].ComponentWeight;
        EXPECT_EQ(row.ResultPoints[position], solved[position] ? 4 * ReadWeight(weight).value() : 0)
            << position;
    }
    EXPECT_TRUE(demo.messages.shown.isEmpty()) << demo.Messages();
    program.EndProgram();
}

INSTANTIATE_TEST_SUITE_P(
    Demo, MixedTests,
    ::testing::Values(
        // blocks, commas, spaces, words, letters
        MixedTest{"ZBT01_S", {13, 17, 12, 1, 16}, true},
        // typed answers, gaps in a passage, the edit grid, spaces, typed expressions
        MixedTest{"WPT01_F", {4, 9, 15, 12, 8}, false},
        // pair matching, typed answers, spaces, words
        MixedTest{"UST01_SL", {14, 4, 12, 1}, false},
        // typed answers, words, gaps, true or false, single choice, multiple choice
        MixedTest{"LIT01", {4, 1, 9, 5, 7, 19}, false},
        // single choice with its drop-down, typed answers, words, true or false, multiple
        // choice, gaps
        MixedTest{"LIT02", {7, 4, 1, 5, 19, 9}, false}),
    [](const ::testing::TestParamInfo<MixedTest>& info) { return info.param.entryName; });

} // namespace

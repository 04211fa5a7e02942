/*
 * Runs the typed-answer grid exercise on its real form with mouse clicks and key events. It covers
 * layout and focus, judging, giving up, the solution and refused files, and ends with the file
 * checker of the kind's registration. The fixture installs one two-by-two grid, starts it and
 * keeps the form shown under kind 15. box() maps {column, row} to the form's line edits, type()
 * sends characters as key events, and TearDown ends the program after each test.
 */
#include "controls/TransparentButton.h"
#include "exercises/KindRegistry.h"
#include "exercises/wpisywanieedit/FrmCw_WpisywanieEdit.h"
#include "exercises/wpisywanieedit/WpisywanieEditRegistration.h"
#include "platform/Fonts.h"
#include "support/ExerciseStart.h"
#include "users/FrmPodsumowanie.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Two persons in two numbers; the plural of "ty" accepts a second spelling.
const char* const GridFile = "Ile wierszy2\r\n"
                             "Ile kolumn2\r\n"
                             "Kolumny: pojedyncza*mnoga*\r\n"
                             "ja*ty*\r\n"
                             "--- 1 ---\r\n"
                             "Szer:   90\r\n"
                             "1 pisz\xea*\r\n"
                             "1 piszesz*\r\n"
                             "--- 2 ---\r\n"
                             "Szer:   110\r\n"
                             "1 piszemy*\r\n"
                             "2 piszecie*wy piszecie*\r\n";

// The frame at 60,150 is the grid's top-left corner, which AreaLeft and AreaTop repeat below. The
// last line names WpisywanieEdit.
const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Odmie\xf1 czasownik.\r\n"
                               "Ramka:60,150,400,300\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Nieuzywany\r\n"
                               "Dobre rady: 0\r\n"
                               "R: WpisywanieEdit\r\n";

constexpr int AreaLeft = 60;
constexpr int AreaTop = 150;

struct WpisywanieEditFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/_Spis.txt", "pisac_F =Odmiana czasownika=x=(x)= =2=\r\n");
        tree.write("Zelmora/1_FL/pisac_F.fcs", Descriptor);
        tree.write("Zelmora/1_FL/pisac_F.wpe", GridFile);
        WritePlainBackground(tree, "1_FL");
        // The start path differs in case from the written files, so this start succeeds only if
        // paths are matched without regard to case.
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_fl\\PISAC_F.fcs")));
        screen = static_cast<TCW_WpisywanieEditForm*>(program.ExerciseForm(15));
    }

    void TearDown() override { program.EndProgram(); }

    QLineEdit* box(int column, int row) const { return screen->BoxOf({column, row}); }

    // Types into a box key by key, Polish letters too, as a pupil's keyboard sends them.
    static void type(QLineEdit* into, const QString& text) {
        // Sending Key_unknown with the character as its text lets letters that have no Qt key,
        // such as Polish ones, reach the edit. Selecting all first makes the typing replace the
        // old text.
        into->selectAll();
        for (const QChar character : text) {
            QTest::sendKeyEvent(QTest::Press, into, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, into, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }

    void solveAll() {
        type(box(0, 0), QString::fromUtf8("piszę"));
        type(box(0, 1), QStringLiteral("piszesz"));
        type(box(1, 0), QStringLiteral("piszemy"));
        type(box(1, 1), QStringLiteral("piszecie"));
    }

    static QColor textColour(const QLineEdit* of) { return of->palette().color(QPalette::Text); }

    TCW_WpisywanieEditForm* screen = nullptr;
};

TEST_F(WpisywanieEditFixture, LaysTheGridOutAndFocusesTheFirstBox) {
    ASSERT_TRUE(screen->isVisible());
    QFont bold = PixelFont(QStringLiteral("MS Sans Serif"), 13);
    bold.setBold(true);
    const QFontMetrics labels(bold);
    // The label column is the bold 13-pixel width of the first label "ja" plus 20.
    const int rw = labels.horizontalAdvance(QStringLiteral("ja")) + 20;
    EXPECT_EQ(box(0, 0)->geometry(), QRect(AreaLeft + rw + 15, AreaTop, 90, 24));
    EXPECT_EQ(box(1, 1)->geometry(), QRect(AreaLeft + rw + 90 + 30, AreaTop + 28, 110, 24));
    EXPECT_EQ(screen->lbl[1]->pos(), QPoint(AreaLeft, AreaTop + 29));
    EXPECT_EQ(screen->lbl[1]->text(), QStringLiteral("ty"));
    EXPECT_EQ(screen->tyt[1]->pos(), QPoint(AreaLeft + rw + 90 + 30, AreaTop - 20));
    EXPECT_EQ(screen->tyt[1]->text(), QStringLiteral("mnoga"));
    EXPECT_TRUE(screen->lbl[1]->isVisible());
    EXPECT_FALSE(screen->lbl[2]->isVisible());
    EXPECT_FALSE(screen->tyt[2]->isVisible());
    // Edits are numbered ten per column, so column 2, row 2 is index 1*10 + 1 = 11. Edit[2] would
    // be a third row, which the grid lacks, so it stays hidden.
    EXPECT_EQ(screen->Edit[11], box(1, 1)) << "Edit_12 is column 2, row 2";
    EXPECT_TRUE(screen->Edit[11]->isVisible());
    EXPECT_FALSE(screen->Edit[2]->isVisible());
    EXPECT_EQ(screen->focusWidget(), box(0, 0));
    EXPECT_EQ(screen->TransparentButton1->toolTip(), QString::fromUtf8("Wyjście"));
}

TEST_F(WpisywanieEditFixture, KeysMoveTheFocusThroughTheGridAndWrapAtItsEnds) {
    const struct {
        const char* name;
        GridCell from;
        Qt::Key key;
        GridCell to;
    } cases[] = {
        {"Enter down the column", {0, 0}, Qt::Key_Return, {0, 1}},
        {"Enter in the last row starts the next column", {0, 1}, Qt::Key_Return, {1, 0}},
        {"Enter in the last box goes to the first", {1, 1}, Qt::Key_Return, {0, 0}},
        {"Tab like Enter", {1, 1}, Qt::Key_Tab, {0, 0}},
        {"Down like Enter", {0, 1}, Qt::Key_Down, {1, 0}},
        {"Up in a column", {1, 1}, Qt::Key_Up, {1, 0}},
        {"Up from the first row ends the column before", {1, 0}, Qt::Key_Up, {0, 1}},
        {"Up from the first box goes to the last", {0, 0}, Qt::Key_Up, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A click both focuses the box and makes it the exercise's current cell. The key then
        // moves the model and the focus together.
        QTest::mouseClick(box(c.from.Column, c.from.Row), Qt::LeftButton);
        ASSERT_EQ(screen->Exercise()->Current(), c.from);
        QTest::keyClick(box(c.from.Column, c.from.Row), c.key);
        EXPECT_EQ(screen->Exercise()->Current(), c.to);
        EXPECT_EQ(screen->focusWidget(), box(c.to.Column, c.to.Row));
    }
}

TEST_F(WpisywanieEditFixture, TypedAnswersAreJudgedAsTheProgramComparesThem) {
    const struct {
        const char* name;
        QString typed;
        bool right;
    } cases[] = {
        {"exactly", QString::fromUtf8("piszę"), true},
        {"ASCII letters in any case", QString::fromUtf8("PiSZę"), true},
        {"spaces anywhere", QString::fromUtf8(" pi szę "), true},
        {"one final full stop", QString::fromUtf8("piszę."), true},
        {"Polish letters keep their case", QString::fromUtf8("pisZĘ"), false},
        {"two full stops", QString::fromUtf8("piszę.."), false},
        {"another word", QStringLiteral("pisze"), false},
        {"nothing", QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a freshly loaded grid.
        ASSERT_TRUE(program.StartExercise(QStringLiteral("\\1_fl\\PISAC_F.fcs")));
        type(box(0, 0), c.typed);
        // Typing makes a box blue. An empty string sends no keys, so its colour is not checked.
        if (!c.typed.isEmpty()) {
            EXPECT_EQ(textColour(box(0, 0)), QColor(0, 0, 255));
        }
        // Only ASCII letters compare without regard to case; spaces are dropped wherever they are,
        // and one trailing full stop is ignored. A wrong box is emptied and turns black.
        screen->btn_sprawdz->clicked();
        EXPECT_EQ(screen->Exercise()->Right({0, 0}), c.right);
        EXPECT_EQ(box(0, 0)->text(), c.right ? c.typed : QString());
        EXPECT_EQ(textColour(box(0, 0)), c.right ? QColor(0, 0, 255) : QColor(Qt::black));
    }
}

TEST_F(WpisywanieEditFixture, ThreeWrongChecksGiveUpAndTheSolutionFillsTheWrongBoxes) {
    // The second plural spelling counts as right. The first singular box gets a wrong word, and
    // the other two boxes stay empty.
    type(box(1, 1), QStringLiteral("wy piszecie"));
    type(box(0, 0), QStringLiteral("pisze"));
    screen->btn_sprawdz->clicked();
    EXPECT_EQ(box(0, 0)->text(), QString());
    EXPECT_EQ(textColour(box(0, 0)), QColor(Qt::black));
    type(box(0, 0), QStringLiteral("p"));
    EXPECT_EQ(textColour(box(0, 0)), QColor(0, 0, 255)) << "typing makes it blue again";
    // The second check still leaves boxes wrong and does not finish; the third check gives up.
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Finished);
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    // After three checks the form counts 4 attempts. It hides its check button and disables the
    // boxes without hiding them.
    EXPECT_EQ(screen->Attempts, 4);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    EXPECT_TRUE(box(0, 0)->isVisible());
    EXPECT_FALSE(box(0, 0)->isEnabled());
    // The finished grid no longer moves.
    QTest::keyClick(screen, Qt::Key_Down);
    EXPECT_EQ(screen->Exercise()->Current(), (GridCell{0, 0}));

    // The summary carries the kind number 15 as its tag. Its OK button fills each wrong box with
    // that box's first answer, while the right box keeps the pupil's spelling.
    TPodsumowanieForm& summary = program.PodsumowanieForm();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(summary.Tag, 15);
    QTest::mouseClick(summary.btn_OK_True, Qt::LeftButton);
    EXPECT_EQ(box(0, 0)->text(), QString::fromUtf8("piszę"));
    EXPECT_EQ(box(0, 1)->text(), QStringLiteral("piszesz"));
    EXPECT_EQ(box(1, 1)->text(), QStringLiteral("wy piszecie"));
    // Disabled, the solution still shows in blue rather than greyed out.
    EXPECT_EQ(box(0, 1)->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 255));
}

TEST_F(WpisywanieEditFixture, EveryBoxRightSolvesAtTheFirstCheck) {
    solveAll();
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(program.Running().AttemptNumber, 1);
    // Solved at the first check, the summary's tag stays 0, and row 1 of the results records 100
    // percent.
    EXPECT_EQ(program.PodsumowanieForm().Tag, 0);
    EXPECT_EQ(program.Results().Row(1).ResultPercent, 100);
    EXPECT_FALSE(box(1, 1)->isEnabled());
    EXPECT_EQ(box(1, 1)->text(), QStringLiteral("piszecie"));
}

TEST_F(WpisywanieEditFixture, AGridThatDoesNotFitIsRefusedAndChangesNothing) {
    const TempTree& tree = test.installation.tree();
    // The wide copy makes column 2 500 pixels wide, and the low copy moves the frame down to 450,
    // so each grid leaves the stage. The refusal names the file that holds the cause: the .wpe for
    // a width, the .fcs for the frame.
    std::string wide = GridFile;
    wide.replace(wide.find("Szer:   110"), 11, "Szer:   500");
    tree.write("Zelmora/1_FL/szeroki_F.fcs", Descriptor);
    tree.write("Zelmora/1_FL/szeroki_F.wpe", wide);
    std::string low = Descriptor;
    low.replace(low.find("Ramka:60,150"), 12, "Ramka:60,450");
    tree.write("Zelmora/1_FL/nisko_F.fcs", low);
    tree.write("Zelmora/1_FL/nisko_F.wpe", GridFile);
    const struct {
        const char* name;
        QString fragment;
        QString shown;
    } cases[] = {
        {"too wide", QStringLiteral("\\1_FL\\szeroki_F.fcs"), QStringLiteral("szeroki_F.wpe")},
        {"too low", QStringLiteral("\\1_FL\\nisko_F.fcs"), QStringLiteral("nisko_F.fcs")},
    };
    // Text typed before the refused starts must survive them, and so must the running exercise's
    // name.
    type(box(0, 0), QStringLiteral("abc"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test.messages.shown.clear();
        EXPECT_FALSE(program.StartExercise(c.fragment));
        ASSERT_EQ(test.messages.shown.size(), 1);
        EXPECT_TRUE(test.messages.shown.front().contains(c.shown))
            << test.messages.shown.front().toStdString();
        EXPECT_EQ(program.Running().CurrentExerciseName, "PISAC_F");
        EXPECT_EQ(box(0, 0)->text(), QStringLiteral("abc"));
    }
}

TEST_F(WpisywanieEditFixture, TheCheckerWarnsOfWhatATeacherCannotSeeInTheFile) {
    const TempTree& tree = test.installation.tree();
    std::string noAnswer = GridFile;
    noAnswer.replace(noAnswer.find("1 piszesz*"), 10, "0");
    std::string longTitle = GridFile;
    longTitle.replace(longTitle.find("mnoga*"), 6, "liczba mnoga, forma osobowa*");
    std::string wide = GridFile;
    wide.replace(wide.find("Szer:   110"), 11, "Szer:   500");
    const struct {
        const char* name;
        std::string file;
        std::vector<int> warnedLines;
        int refusedLine; // 0: not refused
    } cases[] = {
        {"the fixture's grid", GridFile, {}, 0},
        {"a box without an answer", noAnswer, {8}, 0},
        {"a title wider than its column", longTitle, {3}, 0},
        {"a grid too wide for the screen", wide, {}, 10},
    };
    const KindRegistration* registration = RegistrationOf(WpisywanieEditKindNumber);
    ASSERT_NE(registration, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tree.write("Zelmora/1_FL/spr_F.fcs", Descriptor);
        tree.write("Zelmora/1_FL/spr_F.wpe", c.file);
        const QString path =
            QString::fromStdString((tree.path() / "Zelmora/1_FL/spr_F.wpe").string());
        // CheckFile either returns warnings, each carrying a line, or throws ContentError naming
        // the refused line. refusedLine tells which of the two outcomes a case expects.
        try {
            std::vector<int> lines;
            for (const ExerciseFileWarning& warning : registration->CheckFile(path))
                lines.push_back(warning.Line);
            EXPECT_EQ(lines, c.warnedLines);
            EXPECT_EQ(c.refusedLine, 0);
        } catch (const ContentError& error) {
            EXPECT_EQ(error.line(), c.refusedLine) << error.what();
        }
    }
}

} // namespace

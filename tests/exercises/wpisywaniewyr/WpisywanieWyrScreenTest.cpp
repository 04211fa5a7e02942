/*
 * Drives the typed-answer screen through a test program on a temporary installation. SetUp writes
 * an index entry, a screen descriptor, the item file and a background, starts the first entry, and
 * takes the exercise form at index 8. Keys and clicks go to the real widgets. Each test reads both
 * the widgets (edit box position, field texts, cursors, visibility) and the exercise model behind
 * them, tying each widget state to the model's current field, locks and checks. TearDown ends the
 * program after every test.
 */
#include "controls/TransparentButton.h"
#include "exercises/wpisywaniewyr/FrmCw_WpisywanieWyr.h"
#include "support/ExerciseStart.h"
#include "support/TypedKeys.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Three items; the last one accepts "żółw" (Polish letters in Windows-1250).
const char* const ExerciseFile = "Hasel:     3\r\n"
                                 "Odstep     10\r\n"
                                 "1 mruczy*kot*\r\n"
                                 "2 szczeka*pies*Burek*\r\n"
                                 "1 ma skorupe*\xbf\xf3\xb3w*\r\n";

// The frame line places the exercise at 60, 120, which the position tests below use as the left
// edge and the top.
const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Wpisz zwierz\xeata.\r\n"
                               "Ramka:60,120,400,300\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Nieuzywany\r\n"
                               "Dobre rady: 0\r\n"
                               "R: WpisywanieWyr\r\n";

struct WpisywanieWyrFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TCW_WpisywanieWyrForm* screen = nullptr;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/_Spis.txt", "zw_F =Zwierzeta=x=(z)= =2=\r\n");
        tree.write("Zelmora/1_FL/zw_F.fcs", Descriptor);
        tree.write("Zelmora/1_FL/zw_F.wp1", ExerciseFile);
        WritePlainBackground(tree, "1_FL");
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_fl\\ZW_F.fcs")));
        // ExerciseForm returns a base pointer, and the static_cast relies on index 8 holding this
        // screen's form.
        screen = static_cast<TCW_WpisywanieWyrForm*>(program.ExerciseForm(8));
    }

    void TearDown() override { program.EndProgram(); }

    // selectAll comes first so the typed keys replace the edit box text instead of adding to it.
    void type(const QString& text) {
        screen->Edit1->selectAll();
        TypeKeyByKey(screen->Edit1, text);
    }

    void typeAndLeave(const QString& text, Qt::Key key = Qt::Key_Return) {
        type(text);
        QTest::keyClick(screen->Edit1, key);
    }

    const WpisywanieWyrExercise& exercise() const { return *screen->Exercise(); }
};

TEST_F(WpisywanieWyrFixture, StartsWithTheBoxOverTheFirstFieldBesideTheWidestPrompt) {
    ASSERT_TRUE(screen->isVisible());
    // The prompt column is as wide as the widest prompt in the bold label font, so these positions
    // use real font metrics, not fixed widths.
    const QFontMetrics bold(screen->Lbl[0]->font());
    const int promptWidth = bold.horizontalAdvance(QStringLiteral("ma skorupe"));
    EXPECT_TRUE(screen->Lbl[0]->font().bold());
    EXPECT_EQ(screen->Lbl[1]->text(), QStringLiteral("szczeka"));
    // The field starts 17 past the prompt column. The edit box starts 15 past it and one pixel
    // above the frame top (120 - 1). Its length limit is the longest answer plus 2.
    EXPECT_EQ(screen->Odp[0]->x(), 60 + promptWidth + 17);
    EXPECT_EQ(screen->Edit1->pos(), QPoint(60 + promptWidth + 15, 119));
    EXPECT_EQ(screen->Edit1->maxLength(), 5 + 2); // "Burek"
    EXPECT_TRUE(screen->Edit1->isVisible());
    EXPECT_TRUE(screen->Odp[2]->isVisible());
    // There are only three items, so the fourth field stays hidden. Open fields show a pointing
    // hand.
    EXPECT_FALSE(screen->Odp[3]->isVisible());
    EXPECT_EQ(screen->Odp[1]->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(WpisywanieWyrFixture, KeysJudgeTheFieldAndMoveRoundTheOpenOnes) {
    struct Case {
        const char* name;
        QString text;
        Qt::Key key;
        int expectedCurrent;
        bool locks;
    };
    // The cases run in order on one screen, each starting where the last one stopped. "kot" locks
    // field 0 and moves to 1. Up skips the locked 0 and wraps to 2. "zolw" does not lock, and Tab
    // wraps past 0 to 1. "Pies" differs in case, so Down moves to 2 without locking. "żółw" locks
    // 2, and the next open field is 1.
    const Case cases[] = {
        {"Enter with a right answer locks and moves on", QStringLiteral("kot"), Qt::Key_Return, 1,
         true},
        {"Up from the second field skips the locked first one round to the last", QString(),
         Qt::Key_Up, 2, false},
        {"Tab after the last field goes round past the locked one", QStringLiteral("zolw"),
         Qt::Key_Tab, 1, false},
        {"Down on a wrong answer moves on without locking", QStringLiteral("Pies"), Qt::Key_Down, 2,
         false},
        {"Polish letters lock", QString::fromUtf8("żółw"), Qt::Key_Return, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = exercise().Current();
        typeAndLeave(c.text, c.key);
        EXPECT_EQ(exercise().Locked(before), c.locks);
        EXPECT_EQ(exercise().Current(), c.expectedCurrent);
        // The edit box follows the current field, one pixel higher, and shows that field's stored
        // text.
        EXPECT_EQ(screen->Edit1->y(), screen->Odp[c.expectedCurrent]->y() - 1);
        EXPECT_EQ(screen->Edit1->text(),
                  QString::fromStdString(exercise().FieldText(c.expectedCurrent)));
        EXPECT_EQ(screen->Odp[before]->cursor().shape(),
                  c.locks ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
    EXPECT_FALSE(screen->Finished);
}

TEST_F(WpisywanieWyrFixture, EnterOnTheLastOpenFieldSolvesAtOnce) {
    typeAndLeave(QStringLiteral("kot"));
    typeAndLeave(QStringLiteral("Burek"));
    EXPECT_EQ(exercise().Current(), 2);
    typeAndLeave(QString::fromUtf8("żółw"));
    EXPECT_TRUE(screen->Finished);
    // Locking with Enter never pressed the check, so no attempt was counted.
    EXPECT_EQ(screen->Attempts, 0);
    EXPECT_EQ(program.Running().AttemptNumber, 1);
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    EXPECT_EQ(screen->Odp[2]->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(WpisywanieWyrFixture, ClickingAFieldJudgesAndMovesButALockedOneKeepsTheBox) {
    typeAndLeave(QStringLiteral("kot"));
    QTest::mouseClick(screen->Odp[2], Qt::LeftButton);
    EXPECT_EQ(exercise().Current(), 2);
    QTest::mouseClick(screen->Odp[0], Qt::LeftButton); // locked
    // A locked field cannot be selected, so the click leaves the current field and the box where
    // they were.
    EXPECT_EQ(exercise().Current(), 2);
    EXPECT_EQ(screen->Edit1->y(), screen->Odp[2]->y() - 1);
    // A field that locks as the pupil clicks a locked one does not keep the box over it.
    type(QString::fromUtf8("żółw"));
    // The click first judges field 2, which locks, so the box moves on to the next open field, 1.
    QTest::mouseClick(screen->Odp[0], Qt::LeftButton);
    EXPECT_TRUE(exercise().Locked(2));
    EXPECT_EQ(exercise().Current(), 1);
}

TEST_F(WpisywanieWyrFixture, TheCheckKeepsWhatAnswersEqualAcceptsAndEmptiesTheRest) {
    struct Case {
        const char* name;
        QString typed;
        bool kept;
    };
    // Into the second field, whose answers are "pies" and "Burek".
    const Case cases[] = {
        {"other ASCII case", QStringLiteral("PIES"), true},
        {"a blank before and a final full stop", QStringLiteral(" burek."), true},
        {"another word", QStringLiteral("kot"), false},
        {"a letter missing", QStringLiteral("pis"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The click also judges the field that was current, and each case then types into field 1.
        QTest::mouseClick(screen->Odp[1], Qt::LeftButton);
        type(c.typed);
        screen->btn_sprawdz->clicked();
        EXPECT_FALSE(exercise().Locked(1));
        EXPECT_EQ(exercise().Settled(1), c.kept);
        EXPECT_EQ(screen->Odp[1]->text(), c.kept ? c.typed : QString());
        screen->Attempts = 0; // every row its own first check
    }
}

TEST_F(WpisywanieWyrFixture, ThreeWrongChecksGiveUpAndTheSolutionFillsTheOpenFields) {
    typeAndLeave(QStringLiteral("kot"));
    // Field 0 is locked, so each check judges field 1 with "lis" and empties it. The third wrong
    // check finishes the exercise.
    for (int check = 1; check <= 3; ++check) {
        type(QStringLiteral("lis"));
        screen->btn_sprawdz->clicked();
        EXPECT_EQ(screen->Finished, check == 3);
    }
    EXPECT_EQ(screen->Attempts, 4);
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    // The solution leaves the locked "kot" alone and gives each open field its first answer not
    // yet used.
    program.ShowSolution(8);
    EXPECT_EQ(screen->Odp[0]->text(), QStringLiteral("kot"));
    EXPECT_EQ(screen->Odp[1]->text(), QStringLiteral("pies"));
    EXPECT_EQ(screen->Odp[2]->text(), QString::fromUtf8("żółw"));
}

TEST_F(WpisywanieWyrFixture, ARightLastFieldEndsSolvedWhenTheCheckLeavesIt) {
    typeAndLeave(QStringLiteral("kot"));
    typeAndLeave(QStringLiteral("pies"));
    type(QString::fromUtf8("żółw"));
    // Fields 0 and 1 are locked, so with the last field right this single check finishes the
    // exercise as the first attempt.
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(screen->Attempts, 1);
    EXPECT_EQ(program.Running().AttemptNumber, 1);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
}

TEST_F(WpisywanieWyrFixture, AFileThatWouldLeaveTheScreenIsRefusedAndChangesNothing) {
    const TempTree& tree = test.installation.tree();
    tree.write("Zelmora/1_FL/zly_F.fcs", Descriptor);
    tree.write(
        "Zelmora/1_FL/zly_F.wp1", "Hasel:     12\r\nOdstep     100\r\n" + [] {
            std::string items;
            for (int k = 0; k < 12; ++k)
                items += "1 a*b*\r\n";
            return items;
        }());
    typeAndLeave(QStringLiteral("kot"));
    EXPECT_FALSE(program.StartExercise(QStringLiteral("\\1_FL\\zly_F.fcs")));
    // The fixture has no sounds, so the click's sound is reported before.
    ASSERT_FALSE(test.messages.shown.empty());
    const QString& refusal = test.messages.shown.back();
    EXPECT_TRUE(refusal.contains(QStringLiteral("zly_F.wp1"))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("(wiersz 2)")));
    EXPECT_TRUE(refusal.contains(QStringLiteral("480")));
    EXPECT_TRUE(exercise().Locked(0));
    EXPECT_TRUE(screen->isVisible());
}

} // namespace

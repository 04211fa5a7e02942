/*
 * Runs the pairing exercise, kind 14, on its real screen. The fixture installs a three-pair file
 * with its descriptor, starts it, keeps the form and clicks item labels with QTest. The pause
 * between a finished pairing and the move is a QTimer, which the fixture stops and ends by hand so
 * each test stays synchronous. The draws are not scripted here, so the helpers read the form's
 * model to find each row's partner or to spoil row 0, whatever order the shuffle gave.
 */
#include "controls/FreshOnMouse.h"
#include "controls/TransparentButton.h"
#include "exercises/ustawianie/FrmCw_Ustawianie.h"
#include "platform/Codec.h"
#include "support/ExerciseStart.h"
#include "users/FrmPodsumowanie.h"

#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Column = UstawianieColumn;

// A word and its diminutive, Polish letters included.
const char* const UstawianieFile = "Ilosc par: 3\r\n"
                                   "kot*kotek\r\n"
                                   "dom*domek\r\n"
                                   "\xbf\xf3\xb3w*\xbf\xf3\xb3wik\r\n";

const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Po\xb3\xb9"
                               "cz w pary.\r\n"
                               "Ramka:40,130,400,200\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Nieuzywany\r\n"
                               "Dobre rady: 0\r\n"
                               "R: Ustawianie\r\n";

// These match the frame line's corner in the descriptor.
constexpr int AreaLeft = 40;
constexpr int AreaTop = 130;

struct UstawianieFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TCW_UstawianieForm* screen = nullptr;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/_Spis.txt", "pary_SL =Zdrobnienia=x=(sl)= =2=\r\n");
        tree.write("Zelmora/3_SL/pary_SL.fcs", Descriptor);
        tree.write("Zelmora/3_SL/pary_SL.ust", UstawianieFile);
        WritePlainBackground(tree, "3_SL");
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\3_SL\\pary_SL.fcs")));
        // The form is fetched by kind 14 and cast to the pairing form.
        screen = static_cast<TCW_UstawianieForm*>(program.ExerciseForm(14));
    }

    void TearDown() override { program.EndProgram(); }

    const UstawianieExercise& exercise() const { return *screen->Exercise(); }

    TFreshOnMouse* item(Column column, int row) const {
        // Left items sit at indices 0 to 9 of lbl and right items at 10 to 19, one per row.
        return screen->lbl[static_cast<std::size_t>((column == Column::Left ? 0 : 10) + row)];
    }

    void click(Column column, int row) {
        QTest::mouseClick(item(column, row), Qt::LeftButton, {}, QPoint(2, 2));
    }

    // The pause is a timer the test does not wait for: it ends it itself.
    void endPause() {
        // ASSERT_TRUE here only returns from this helper, so a missing pause makes the test fail
        // without aborting the caller.
        ASSERT_TRUE(screen->PairPause->isActive());
        screen->PairPause->stop();
        // Stopping the timer first keeps it from firing again after PairPauseEnded has been called
        // by hand.
        screen->PairPauseEnded();
    }

    int rightRowWith(const std::string& text) const {
        for (int row = 0; row < exercise().RowCount(); ++row)
            if (exercise().Entry(Column::Right, row).Text == text && !exercise().RowRight(row))
                return row;
        return -1;
    }

    void pairRowRight(int row) {
        if (exercise().RowRight(row))
            return;
        // Pairs() is indexed by the left item's pair number to get the text of its partner.
        const int pair = exercise().Entry(Column::Left, row).Pair;
        click(Column::Left, row);
        click(Column::Right,
              rightRowWith(exercise().Pairs()[static_cast<std::size_t>(pair)].Right));
        endPause();
    }

    // Row 0 wrong: if right, its right item trades places with the one of the given row.
    void makeFirstRowWrong(int otherRow) {
        // A row 0 that is already wrong is left as it is.
        if (!exercise().RowRight(0))
            return;
        click(Column::Left, 0);
        click(Column::Right, otherRow);
        endPause();
        ASSERT_FALSE(exercise().RowRight(0));
    }

    int rightColumnLeft() const {
        const QFontMetrics metrics(item(Column::Left, 0)->font());
        int widest = 0;
        for (const char* text : {"kot", "dom", "żółw"})
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(text)));
        // The right column starts 65 pixels after the widest left text, measured in the screen's
        // own font.
        return AreaLeft + widest + 65;
    }

    QColor colourOf(Column column, int row) const {
        return item(column, row)->palette().color(QPalette::WindowText);
    }
};

TEST_F(UstawianieFixture, ShowsTwoColumnsFromTheWorkAreaCorner) {
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(program.Running().KindNumber, 14);
    ASSERT_EQ(exercise().RowCount(), 3);
    const int rowStep = QFontMetrics(item(Column::Left, 0)->font()).height() + 2;
    EXPECT_TRUE(item(Column::Left, 0)->font().bold());
    QStringList rightTexts;
    // All ten rows are checked: rows 3 to 9 stay hidden, and no pair line is shown before a check.
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(row);
        const bool shown = row < 3;
        EXPECT_EQ(item(Column::Left, row)->isVisible(), shown);
        EXPECT_EQ(item(Column::Right, row)->isVisible(), shown);
        EXPECT_FALSE(screen->sh[static_cast<std::size_t>(row)]->isVisible());
        if (!shown)
            continue;
        // Rows step by the font height plus 2 from the work area's top.
        EXPECT_EQ(item(Column::Left, row)->pos(), QPoint(AreaLeft, AreaTop + row * rowStep));
        EXPECT_EQ(item(Column::Right, row)->pos(),
                  QPoint(rightColumnLeft(), AreaTop + row * rowStep));
        EXPECT_EQ(colourOf(Column::Left, row), QColor(Qt::black));
        EXPECT_EQ(item(Column::Right, row)->cursor().shape(), Qt::PointingHandCursor);
        rightTexts << item(Column::Right, row)->text();
    }
    // The right column's order depends on the unscripted shuffle, so only the sorted texts are
    // compared.
    rightTexts.sort();
    EXPECT_EQ(rightTexts, QString::fromUtf8("domek kotek żółwik").split(' '));
}

TEST_F(UstawianieFixture, AClickedPairShowsRedAndMovesAfterThePause) {
    click(Column::Left, 0);
    EXPECT_EQ(colourOf(Column::Left, 0), QColor(255, 0, 0));
    const QString moving = item(Column::Right, 2)->text();
    click(Column::Right, 2);
    // Both red; nothing has moved yet, and clicks wait for the move.
    EXPECT_EQ(colourOf(Column::Right, 2), QColor(255, 0, 0));
    EXPECT_EQ(item(Column::Right, 2)->text(), moving);
    // A click during the pause is ignored, and the left selection stays on row 0.
    click(Column::Left, 1);
    EXPECT_EQ(exercise().Selection(Column::Left), 0);
    endPause();
    // After the pause, the right item from row 2 stands in row 0 and the pair turns blue (0, 0,
    // 255). The item it pushed out goes to row 2 and turns black.
    EXPECT_EQ(item(Column::Right, 0)->text(), moving);
    EXPECT_EQ(colourOf(Column::Left, 0), QColor(0, 0, 255));
    EXPECT_EQ(colourOf(Column::Right, 0), QColor(0, 0, 255));
    EXPECT_EQ(colourOf(Column::Right, 2), QColor(Qt::black));
}

TEST_F(UstawianieFixture, TheCheckLocksRightRowsAndJoinsThemWithALine) {
    pairRowRight(1);
    makeFirstRowWrong(2);
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Finished);
    const int rowStep = QFontMetrics(item(Column::Left, 0)->font()).height() + 2;
    EXPECT_TRUE(exercise().Locked(1));
    ASSERT_TRUE(screen->sh[1]->isVisible());
    // The checked line starts 55 pixels before the right column and 8 pixels below the row top, as
    // the layout test predicts.
    EXPECT_EQ(screen->sh[1]->geometry(),
              QRect(rightColumnLeft() - 55, AreaTop + rowStep + 8, 45, 3));
    EXPECT_FALSE(screen->sh[0]->isVisible());
    EXPECT_EQ(item(Column::Left, 1)->cursor().shape(), Qt::ArrowCursor);
    click(Column::Left, 1);
    // A click on a locked row selects nothing and starts no pause.
    EXPECT_FALSE(exercise().Selection(Column::Left).has_value());
    EXPECT_FALSE(screen->PairPause->isActive());
}

TEST_F(UstawianieFixture, ThreeWrongChecksGiveUpAndTheSolutionShowsEveryPair) {
    makeFirstRowWrong(1);
    // A selection left waiting when the exercise ends is not left red.
    click(Column::Right, 2);
    for (int check = 0; check < 3; ++check)
        QTest::mouseClick(screen->btn_sprawdz, Qt::LeftButton);
    EXPECT_TRUE(screen->Finished);
    // Three failed checks end the exercise with Attempts at 4, and ending it clears the waiting
    // selection and its red.
    EXPECT_EQ(screen->Attempts, 4);
    EXPECT_EQ(item(Column::Left, 0)->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(exercise().Selection(Column::Right).has_value());
    EXPECT_NE(colourOf(Column::Right, 2), QColor(255, 0, 0));

    TPodsumowanieForm& summary = program.PodsumowanieForm();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(summary.Tag, 14);
    QTest::mouseClick(summary.btn_OK_True, Qt::LeftButton);
    const int rowStep = QFontMetrics(item(Column::Left, 0)->font()).height() + 2;
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(exercise().RowRight(row));
        ASSERT_TRUE(screen->sh[static_cast<std::size_t>(row)]->isVisible());
        EXPECT_EQ(screen->sh[static_cast<std::size_t>(row)]->geometry(),
                  QRect(rightColumnLeft() - 50, AreaTop + row * rowStep + 10, 45, 3));
    }
    click(Column::Left, 0);
    // After the solution, clicks select nothing.
    EXPECT_FALSE(exercise().Selection(Column::Left).has_value());
}

TEST_F(UstawianieFixture, RightPairsSolveAtTheFirstCheck) {
    for (int row = 0; row < 3; ++row)
        pairRowRight(row);
    QTest::mouseClick(screen->btn_sprawdz, Qt::LeftButton);
    EXPECT_TRUE(screen->Finished);
    // A set that is all right from the start finishes at the first check, with 100 % on the
    // summary.
    EXPECT_EQ(program.Running().AttemptNumber, 1);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    ASSERT_TRUE(program.PodsumowanieForm().isVisible());
    EXPECT_EQ(program.PodsumowanieForm().lbl_Procenty->text(),
              QString::fromUtf8("Poprawność rozwiązania: 100 %"));
}

// A pairing the pupil has made is judged even when the check comes within the pause.
TEST_F(UstawianieFixture, ACheckWithinThePauseJudgesThePairingMade) {
    pairRowRight(1);
    makeFirstRowWrong(2);
    const int pair = exercise().Entry(Column::Left, 0).Pair;
    click(Column::Left, 0);
    // This completes the pairing that fixes row 0, so the pause starts.
    click(Column::Right, rightRowWith(exercise().Pairs()[static_cast<std::size_t>(pair)].Right));
    ASSERT_TRUE(screen->PairPause->isActive());
    // The check during the pause stops the timer and judges the pairing as made: everything is now
    // right, so it finishes at the first attempt.
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->PairPause->isActive());
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(screen->Attempts, 1);
}

TEST_F(UstawianieFixture, ABrokenFileIsRefusedAndTheExerciseOnShowStays) {
    const TempTree& tree = test.installation.tree();
    std::string eleven = "Ilosc par: 11\r\n";
    for (int pair = 0; pair < 11; ++pair)
        eleven += "a*b\r\n";
    // Eighty wide letters push the right item past the stage's right limit.
    std::string tooWide = "Ilosc par: 1\r\n" + std::string(60, 'W') + "*" + std::string(20, 'W');
    const struct {
        const char* name;
        std::string file;
        const char* shown;
    } cases[] = {
        {"eleven pairs", eleven, "od 1 do 10"},
        {"a count that is not a number", "Ilosc par: trzy\r\na*b\r\n", "liczba par"},
        {"items under the buttons", tooWide, "573"},
    };
    // Row 0 is made right first so that its text can be compared after each refusal.
    pairRowRight(0);
    const std::string rowZero = exercise().Entry(Column::Right, 0).Text;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tree.write("Zelmora/3_SL/zly_SL.fcs", Descriptor);
        tree.write("Zelmora/3_SL/zly_SL.ust", c.file);
        test.messages.shown.clear();
        EXPECT_FALSE(program.StartExercise(QStringLiteral("\\3_SL\\zly_SL.fcs")));
        ASSERT_EQ(test.messages.shown.size(), 1);
        EXPECT_TRUE(test.messages.shown.front().contains(QStringLiteral("zly_SL.ust")));
        EXPECT_TRUE(test.messages.shown.front().contains(QString::fromUtf8(c.shown)))
            << test.messages.shown.front().toStdString();
        EXPECT_EQ(program.Running().CurrentExerciseName, "pary_SL");
        EXPECT_EQ(exercise().Entry(Column::Right, 0).Text, rowZero);
        // The shown label is the model's text after FromCp1250, and the hidden row 3 shows that
        // nothing from the refused file was laid out.
        EXPECT_EQ(item(Column::Right, 0)->text(), FromCp1250(rowZero));
        EXPECT_FALSE(item(Column::Left, 3)->isVisible());
    }
}

} // namespace

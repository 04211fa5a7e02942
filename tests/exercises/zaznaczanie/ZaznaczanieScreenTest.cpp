/*
 * Runs a marking exercise end to end. Each test starts from an installation tree that holds a list
 * entry, a descriptor and a .zaz passage, and the fixture starts the first entry. The tests then
 * click into the item boxes the screen's layout reports, press the check button and read back the
 * marks, the painted blue, the cursor shape and the counters. The summary form is checked too. The
 * last test makes sure that a broken exercise file is refused while the running exercise is kept.
 */
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/zaznaczanie/FrmCw_Zaznaczanie.h"
#include "support/ExerciseStart.h"
#include "users/FrmPodsumowanie.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Items: 0 "Kot", 1 "złapał" (to mark), 2 "%", 3 "szarą" (bold, locked), 4 "mysz", 5 "i",
// 6 "uciekł" (to mark), 7 "pod stół." (to mark: two words, one item).
const char* const ZazFile = "Kot $ z\xb3"
                            "apa\xb3 % szar\xb9 mysz\r\n"
                            "i $ uciek\xb3 $ pod*st\xf3\xb3.\r\n";
// These are the item numbers the $ markers in ZazFile pick out. A right answer marks exactly
// these, and the shown solution must match them.
const std::vector<int> ToMark = {1, 6, 7};

// The work area asked for runs past x = 540 and is cut back to end there.
const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Zaznacz czasowniki.\r\n"
                               "Ramka:30,120,600,300\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Nieuzywany\r\n"
                               "Dobre rady: 0\r\n"
                               "R: Zaznaczanie\r\n";

// This is the form number the exercise is looked up by, and the tag the summary form is expected
// to carry.
constexpr int KindNumber = 1;

struct ZaznaczanieFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TCw_ZaznaczanieForm* screen = nullptr;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/_Spis.txt", "kot_F =Czasowniki=x=(cz)= =2=\r\n");
        tree.write("Zelmora/1_FL/kot_F.fcs", Descriptor);
        tree.write("Zelmora/1_FL/kot_F.zaz", ZazFile);
        WritePlainBackground(tree, "1_FL");
        // The descriptor is named by its path fragment. If the start fails, the test stops before
        // the cast below can run on a missing form.
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_FL\\kot_F.fcs")));
        // The cast relies on form 1 being the marking screen. The checks in
        // ShowsThePassageInTheNarrowedWorkArea would fail first if it were not.
        screen = static_cast<TCw_ZaznaczanieForm*>(program.ExerciseForm(KindNumber));
    }

    void TearDown() override { program.EndProgram(); }

    // Uses the centre of the item's box, half its width across and half a line height down, so the
    // click falls inside the box whatever the item's width.
    QPoint PointIn(int item) const {
        const ZaznaczaniePlace& place = screen->Layout().Places()[static_cast<std::size_t>(item)];
        return {place.Left + place.Width / 2, place.Top + screen->Layout().LineHeight() / 2};
    }

    void Click(int item) const {
        QTest::mouseClick(screen->DXRamka, Qt::LeftButton, {}, PointIn(item));
    }

    std::vector<int> Marked() const {
        std::vector<int> marked;
        for (int i = 0; i < screen->Exercise()->ItemCount(); ++i) {
            if (screen->Exercise()->Marked(i))
                marked.push_back(i);
        }
        return marked;
    }

    // How many pixels of the item's box the paint made pure blue.
    int BluePixels(int item) const {
        const QImage painted = screen->DXRamka->grab().toImage();
        const ZaznaczaniePlace& place = screen->Layout().Places()[static_cast<std::size_t>(item)];
        int blue = 0;
        for (int y = place.Top; y < place.Top + screen->Layout().LineHeight(); ++y) {
            for (int x = place.Left; x < place.Left + place.Width; ++x)
                blue += painted.pixelColor(x, y) == QColor(0, 0, 255) ? 1 : 0;
        }
        return blue;
    }

    // Moves the mouse first, because the cursor shape is updated from the move over the work area.
    Qt::CursorShape CursorAt(QPoint point) const {
        QTest::mouseMove(screen->DXRamka, point);
        return screen->DXRamka->cursor().shape();
    }
};

TEST_F(ZaznaczanieFixture, ShowsThePassageInTheNarrowedWorkArea) {
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(program.ActiveExerciseForm(), screen);
    EXPECT_EQ(program.Running().KindNumber, KindNumber);
    // The frame asked for is 600 wide starting at x = 30, which would end at 630. It is cut to 510
    // so that it ends at 540.
    EXPECT_EQ(screen->DXRamka->geometry(), QRect(30, 120, 510, 300));
    EXPECT_TRUE(screen->btn_sprawdz->isVisible());
    ASSERT_EQ(screen->Exercise()->ItemCount(), 8);
    EXPECT_EQ(screen->Layout().Places()[3].Style, WordStyle::Bold);
    // "uciekł" comes from the second file line but sits on the first drawn line, because a new
    // file line does not start a new drawn line.
    EXPECT_EQ(screen->Layout().Places()[6].Top, screen->Layout().Places()[0].Top);
    EXPECT_TRUE(Marked().empty());
}

TEST_F(ZaznaczanieFixture, AClickMarksAWordBlueAndASecondTakesTheMarkBack) {
    EXPECT_EQ(BluePixels(1), 0);
    Click(1);
    EXPECT_EQ(Marked(), (std::vector<int>{1}));
    EXPECT_GT(BluePixels(1), 0);
    EXPECT_EQ(BluePixels(0), 0);
    Click(1);
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(BluePixels(1), 0);

    // The bold word after "%" is locked; the two words of one item mark together.
    Click(3);
    EXPECT_TRUE(Marked().empty());
    // Item 7 is clicked once in the middle and once at its right end, inside the second joined
    // word. The second click takes the mark back, which shows that both words act as one item.
    Click(7);
    EXPECT_EQ(Marked(), (std::vector<int>{7}));
    const ZaznaczaniePlace& group = screen->Layout().Places()[7];
    QTest::mouseClick(screen->DXRamka, Qt::LeftButton, {},
                      QPoint(group.Left + group.Width - 1, group.Top + 2));
    EXPECT_TRUE(Marked().empty());
}

TEST_F(ZaznaczanieFixture, TheHandShowsOverDrawnWordsWhileTheExerciseRuns) {
    const QPoint empty(screen->DXRamka->width() - 2, screen->DXRamka->height() - 2);
    EXPECT_EQ(CursorAt(PointIn(3)), Qt::PointingHandCursor); // locked ones too
    EXPECT_EQ(CursorAt(empty), Qt::ArrowCursor);
    EXPECT_EQ(CursorAt(PointIn(0)), Qt::PointingHandCursor);
    for (const int item : ToMark)
        Click(item);
    // Emits the button's signal directly rather than clicking it.
    screen->btn_sprawdz->clicked();
    ASSERT_TRUE(screen->Finished);
    EXPECT_EQ(screen->DXRamka->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(CursorAt(PointIn(0)), Qt::ArrowCursor);
}

TEST_F(ZaznaczanieFixture, ARightAnswerSolvesTheExercise) {
    for (const int item : ToMark)
        Click(item);
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(screen->Attempts, 1);
    EXPECT_EQ(program.Running().AttemptNumber, 1);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    EXPECT_TRUE(program.PodsumowanieForm().isVisible());
    EXPECT_EQ(program.Results().Row(1).ResultPercent, 100);

    // Finished: clicks mark nothing more.
    Click(0);
    EXPECT_EQ(Marked(), ToMark);
}

// After the first check, the wrong mark on item 0 is removed and the right one on item 1 stays.
// Item 4 is later removed the same way. The third wrong check ends the exercise, and the solution
// appears only once the summary's OK is pressed.
TEST_F(ZaznaczanieFixture, ThreeWrongChecksGiveUpAndTheSolutionMarksExactlyTheRightItems) {
    Click(0);
    Click(1);
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Finished);
    EXPECT_EQ(Marked(), (std::vector<int>{1})); // the wrong mark is taken back
    Click(4);
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Finished);
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(screen->Attempts, 4);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());

    TPodsumowanieForm& summary = program.PodsumowanieForm();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(summary.Tag, KindNumber);
    EXPECT_EQ(Marked(), (std::vector<int>{1}));
    QTest::mouseClick(summary.btn_OK_True, Qt::LeftButton);
    EXPECT_EQ(Marked(), ToMark);
    for (const int item : ToMark)
        EXPECT_GT(BluePixels(item), 0) << item;
}

// The exercise file whose $ ends a line, and the descriptor whose .zaz is never written, should
// each fail to start with exactly one message. The running exercise, its mark on item 1 and its
// screen are expected to be left as they were.
TEST_F(ZaznaczanieFixture, AFileThatCannotBeSolvedIsRefusedAndTheRunningOneStays) {
    const TempTree& tree = test.installation.tree();
    tree.write("Zelmora/1_FL/zly_F.fcs", Descriptor);
    tree.write("Zelmora/1_FL/zly_F.zaz", "Ala ma kota.\r\nZaznacz $\r\n");
    tree.write("Zelmora/1_FL/brak_F.fcs", Descriptor);
    Click(1);
    const struct {
        const char* name;
        QString fragment;
        QString shownPart;
    } cases[] = {
        {"a $ at the end of a line", QStringLiteral("\\1_FL\\zly_F.fcs"),
         QString::fromUtf8("zly_F.zaz (wiersz 2): znak „$” stoi na końcu wiersza")},
        {"no exercise file", QStringLiteral("\\1_FL\\brak_F.fcs"), QStringLiteral("brak_F.zaz")},
    };
    for (const auto& c : cases) {
        // The list is cleared for each case, so the size check counts only that case's message.
        test.messages.shown.clear();
        EXPECT_FALSE(program.StartExercise(c.fragment)) << c.name;
        ASSERT_EQ(test.messages.shown.size(), 1) << c.name;
        const QString& message = test.messages.shown.front();
        EXPECT_TRUE(message.contains(c.shownPart, Qt::CaseInsensitive))
            << c.name << ": " << message.toStdString();
        EXPECT_EQ(program.Running().CurrentExerciseName, "kot_F") << c.name;
        EXPECT_EQ(Marked(), (std::vector<int>{1})) << c.name;
        EXPECT_TRUE(screen->isVisible()) << c.name;
    }
}

} // namespace

/*
 * Drives the ZazLit screen through a test program. SetUp writes an exercise list, a descriptor, a
 * ZazLit file and a background into a temporary installation, starts the first entry and takes the
 * form shown for kind number 16. The tests click letter centres on the work area DXRamka and press
 * the check button. They then read back the exercise model, the layout and the painted pixels.
 * TearDown ends the program after every test.
 */
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/zazlit/FrmCw_ZazLit.h"
#include "platform/Fonts.h"
#include "support/ExerciseStart.h"
#include "support/TestProgram.h"
#include "users/FrmPodsumowanie.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// "ząb" and "róg" with their final letters to be marked (Windows-1250 bytes).
const char* const ZazLitFile = "Z\xb9$b i r\xf3$g. \r\n"
                               "@ \r\n"
                               "Dom.";
// Punctuation is drawn as letters: "ząb", "i" and "róg." give 0 to 7, the line break gives none,
// and "Dom." gives 8 to 11.
constexpr int LetterCount = 12;
constexpr int FirstToMark = 2;  // the "b" of "ząb"
constexpr int SecondToMark = 6; // the "g" of "róg"
constexpr int NotToMark = 0;

// The frame line gives 30,120,560,300, while the start test expects a work area 510 wide at that
// position.
const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Zaznacz litery.\r\n"
                               "Ramka:30,120,560,300\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Nieuzywany\r\n"
                               "Dobre rady: 0\r\n"
                               "R: ZazLit\r\n";

struct ZazLitFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TCW_ZazLitForm* screen = nullptr;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/_Spis.txt", "zab_FO =G\xb3oski=x=(g)= =2=\r\n");
        tree.write("Zelmora/4_FO/zab_FO.fcs", Descriptor);
        tree.write("Zelmora/4_FO/zab_FO.zal", ZazLitFile);
        WritePlainBackground(tree, "4_FO");
        // The fragment differs in case and slash style from the names written into the tree.
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\4_fo\\ZAB_FO.fcs")));
        // The static_cast assumes that form 16 is the ZazLit form. The letter count confirms that
        // the file was read whole.
        screen = static_cast<TCW_ZazLitForm*>(program.ExerciseForm(16));
        ASSERT_EQ(static_cast<int>(screen->Layout()->Letters().size()), LetterCount);
    }

    void TearDown() override { program.EndProgram(); }

    // Uses integer halves of the box, which keeps clicks off the shared edges where LetterAt picks
    // the earlier letter.
    QPoint Centre(int letter) const {
        const ZazLitBox& box = screen->Layout()->Letters()[static_cast<std::size_t>(letter)];
        return {box.Left + box.Width / 2, box.Top + box.Height / 2};
    }

    void Click(int letter) {
        QTest::mouseClick(screen->DXRamka, Qt::LeftButton, {}, Centre(letter));
    }

    // Pure blue pixels inside the letter's box, as the work area paints it.
    int BluePixels(int letter) const {
        const ZazLitBox& box = screen->Layout()->Letters()[static_cast<std::size_t>(letter)];
        // Grabs the widget again on each call, so the count reflects the latest paint after clicks
        // or a resize.
        const QImage painted = screen->DXRamka->grab().toImage();
        int blue = 0;
        for (int y = box.Top; y < box.Top + box.Height; ++y) {
            for (int x = box.Left; x < box.Left + box.Width; ++x) {
                const QColor pixel = painted.pixelColor(x, y);
                // A pixel counts only if it is strongly blue with little red and green.
                blue += pixel.blue() > 200 && pixel.red() < 90 && pixel.green() < 90 ? 1 : 0;
            }
        }
        return blue;
    }
};

TEST_F(ZazLitFixture, StartsWithThePassageInTheNarrowedWorkArea) {
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(program.Running().KindNumber, 16);
    EXPECT_EQ(screen->DXRamka->geometry(), QRect(30, 120, 510, 300));
    EXPECT_EQ(screen->btn_SBiog->toolTip(), QStringLiteral("Biografia"));
    EXPECT_TRUE(screen->btn_sprawdz->isVisible());
    // "Dom." stands on its own line, under the line break.
    const ZazLitBox& d = screen->Layout()->Letters()[8];
    EXPECT_EQ(d.Letter, 'D');
    EXPECT_EQ(d.Left, 0);
    // The second line's top equals the line height of the 13-pixel font, so the layout uses that
    // font's metrics.
    EXPECT_EQ(d.Top, QFontMetrics(PixelFont(QStringLiteral("MS Sans Serif"), 13)).height());
}

TEST_F(ZazLitFixture, AClickMarksALetterBlueAndASecondOneTakesTheMarkBack) {
    EXPECT_EQ(BluePixels(FirstToMark), 0);
    Click(FirstToMark);
    EXPECT_TRUE(screen->Exercise()->Marked(FirstToMark));
    EXPECT_GT(BluePixels(FirstToMark), 0);
    EXPECT_EQ(BluePixels(SecondToMark), 0);
    Click(FirstToMark);
    EXPECT_FALSE(screen->Exercise()->Marked(FirstToMark));
    EXPECT_EQ(BluePixels(FirstToMark), 0);
}

TEST_F(ZazLitFixture, AMarkStaysOnItsLetterWhenTheAreaChangesItsWidth) {
    Click(SecondToMark);
    const int wideTop = screen->Layout()->Letters()[SecondToMark].Top;
    const QFontMetrics metrics(PixelFont(QStringLiteral("MS Sans Serif"), 13));
    // The width of "Ząb " leaves no room for "róg." on the first line. The resize rebuilds the
    // layout, while the mark stays tied to the letter index.
    screen->DXRamka->resize(metrics.horizontalAdvance(QString::fromUtf8("Ząb ")),
                            screen->DXRamka->height());
    // "róg." no longer fits beside "ząb" and moves down a line; its letters keep their numbers.
    EXPECT_GT(screen->Layout()->Letters()[SecondToMark].Top, wideTop);
    EXPECT_TRUE(screen->Exercise()->Marked(SecondToMark));
    EXPECT_GT(BluePixels(SecondToMark), 0);
}

TEST_F(ZazLitFixture, MarkingTheRightLettersSolvesTheExercise) {
    Click(FirstToMark);
    Click(SecondToMark);
    // One right Check finishes at attempt 1 and shows the summary with Tag 0.
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(program.Running().AttemptNumber, 1);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    EXPECT_TRUE(program.PodsumowanieForm().isVisible());
    EXPECT_EQ(program.PodsumowanieForm().Tag, 0);
}

TEST_F(ZazLitFixture, ThreeWrongChecksGiveUpAndTheSolutionShowsTheLetters) {
    Click(NotToMark);
    Click(FirstToMark);
    // The first failed Check takes back letter 0 and keeps letter 2. Two more failed Checks finish
    // the exercise, after which Attempts reads 4.
    screen->btn_sprawdz->clicked();
    // The wrong mark is taken back, the right one stays.
    EXPECT_FALSE(screen->Exercise()->Marked(NotToMark));
    EXPECT_TRUE(screen->Exercise()->Marked(FirstToMark));
    EXPECT_FALSE(screen->Finished);
    Click(NotToMark);
    screen->btn_sprawdz->clicked();
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(screen->Attempts, 4);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());

    TPodsumowanieForm& summary = program.PodsumowanieForm();
    ASSERT_TRUE(summary.isVisible());
    // A summary after giving up carries Tag 16, the kind number, where a solved one carries 0.
    EXPECT_EQ(summary.Tag, 16);
    QTest::mouseClick(summary.btn_OK_True, Qt::LeftButton);
    ASSERT_FALSE(summary.isVisible());
    // Closing the summary with OK shows the solution: every letter's mark matches ToMark.
    for (int letter = 0; letter < LetterCount; ++letter)
        EXPECT_EQ(screen->Exercise()->Marked(letter), screen->Exercise()->ToMark(letter))
            << "letter " << letter;

    // Finished: clicks change nothing, and the hand still shows over the letters.
    Click(SecondToMark);
    Click(NotToMark);
    EXPECT_TRUE(screen->Exercise()->Marked(SecondToMark));
    EXPECT_FALSE(screen->Exercise()->Marked(NotToMark));
    QTest::mouseMove(screen->DXRamka, Centre(NotToMark));
    EXPECT_EQ(screen->DXRamka->cursor().shape(), Qt::PointingHandCursor);
    // The point (500, 290) holds no letter, so the cursor falls back to the arrow.
    QTest::mouseMove(screen->DXRamka, QPoint(500, 290));
    EXPECT_EQ(screen->DXRamka->cursor().shape(), Qt::ArrowCursor);
    EXPECT_GT(BluePixels(SecondToMark), 0);
}

TEST_F(ZazLitFixture, AFileThatCannotBeUsedLeavesTheRunningExerciseAsItWas) {
    const TempTree& tree = test.installation.tree();
    tree.write("Zelmora/4_FO/dlugi_FO.fcs", Descriptor);
    std::string tooLong = "Ala ma kota.\r\n";
    tooLong += std::string(10000, 'a') + "\r\n";
    tree.write("Zelmora/4_FO/dlugi_FO.zal", tooLong);
    tree.write("Zelmora/4_FO/brak_FO.fcs", Descriptor);
    Click(FirstToMark);

    const struct {
        const char* name;
        QString fragment;
        QStringList shown;
    } cases[] = {
        {"more letters than the limit",
         QStringLiteral("\\4_FO\\dlugi_FO.fcs"),
         {QStringLiteral("dlugi_FO.zal"), QStringLiteral("10000"), QStringLiteral("(wiersz 2)")}},
        {"no exercise file", QStringLiteral("\\4_FO\\brak_FO.fcs"), {QStringLiteral("brak_FO")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The messages are cleared for each case so that the size check counts only this start.
        test.messages.shown.clear();
        EXPECT_FALSE(program.StartExercise(c.fragment));
        ASSERT_EQ(test.messages.shown.size(), 1);
        for (const QString& part : c.shown)
            EXPECT_TRUE(test.messages.shown.front().contains(part))
                << test.messages.shown.front().toStdString();
        EXPECT_EQ(program.Running().CurrentExerciseName, "ZAB_FO");
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(screen->Exercise()->LetterCount(), LetterCount);
        EXPECT_TRUE(screen->Exercise()->Marked(FirstToMark));
    }
    Click(SecondToMark);
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
}

} // namespace

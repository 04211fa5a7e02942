/*
 * Drives the two-phase typing-and-choice screen through real mouse and key events. In the first
 * phase the pupil types a form into one shared edit box and picks a choice in each row. Once both
 * are right, a second phase begins in which ending letters are marked by clicking them. The
 * fixture installs one exercise, starts it and keeps the form registered under kind 11. The
 * helpers place their clicks by the screen's own layout values, so the tests follow layout
 * changes.
 */
#include "controls/DropDownCell.h"
#include "controls/FreshOnMouse.h"
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/wpisywaniecb/FrmCw_WpisywanieCB.h"
#include "platform/Fonts.h"
#include "support/ExerciseStart.h"
#include "support/TypedKeys.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Two imperatives, each with its aspect to pick and its ending to mark.
const char* const WcbFile = "Polecenie etap 2:Zaznacz ko\xf1"
                            "c\xf3wki.\r\n"
                            "Tryb     :2\r\n"
                            "Wierszy   :2\r\n"
                            "Slow listy  :2\r\n"
                            "Uklad     :0\r\n"
                            "Lista  :aspekt\r\n"
                            "Wpisz   :tryb rozkazuj\xb9"
                            "cy\r\n"
                            "Odstep  :10\r\n"
                            "dokonany*niedokonany*\r\n"
                            "$ czyta\xe6*czyta$j*2\r\n"
                            "$ przeczyta\xe6*przeczyta$j*1\r\n";

// The frame at 40,150 is what the edit box positions checked below are measured from.
const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Wpisz i wybierz.\r\n"
                               "Ramka:40,150,480,250\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Temat:   tryb rozkazuj\xb9"
                               "cy\r\n"
                               "Dobre rady: 0\r\n"
                               "\xc6w:WpisywanieCB\r\n";

struct WpisywanieCBFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TCW_WpisywanieCBForm* screen = nullptr;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        // The index, the descriptor, the content file and the three pictures under Back are all
        // written before StartFirstEntry, so the screen finds them when it starts.
        tree.write("Zelmora/_Spis.txt", "rozk_F =Tryb rozkazujacy=x=(x)= =2=\r\n");
        tree.write("Zelmora/1_FL/rozk_F.fcs", Descriptor);
        tree.write("Zelmora/1_FL/rozk_F.wcb", WcbFile);
        WritePlainBackground(tree, "1_FL");
        WriteContentPicture(tree, "Back", "_PCb_def.bmp", {300, 24}, qRgb(255, 250, 200));
        WriteContentPicture(tree, "Back", "_CB_def.bmp", {260, 260}, qRgb(255, 250, 200));
        WriteContentPicture(tree, "Back", "trojkat-01.bmp", {10, 9}, qRgb(255, 250, 200));
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_FL\\rozk_F.fcs")));
        screen = static_cast<TCW_WpisywanieCBForm*>(program.ExerciseForm(11));
    }

    void TearDown() override { program.EndProgram(); }

    // A point inside a row's typing cell, in frame coordinates: xInto pixels from the cell's left
    // edge and 3 below the row top.
    QPoint typingCell(int row, int xInto = 2) const {
        return QPoint(screen->Layout().TypingCellX() + xInto, WpisywanieCBLayout::RowY(row) + 3);
    }

    void typeRow(int row, const char* word) {
        QTest::mouseClick(screen->DXRamka, Qt::LeftButton, {}, typingCell(row));
        // Selecting all first makes the typed word replace whatever the row already held.
        screen->Edit1->selectAll();
        TypeKeyByKey(screen->Edit1, QString::fromLatin1(word));
    }

    // Opens a row's drop-down with one click, then clicks the given entry of its panel. Entries
    // count from 0, while RightChoice in the file counts from 1, so choice 2 is entry 1.
    void pick(int row, int entry) {
        DropDownCell* cell = screen->cb[static_cast<std::size_t>(row)];
        QTest::mouseClick(cell, Qt::LeftButton);
        ASSERT_TRUE(cell->Panel().isVisible());
        QTest::mouseClick(cell->Panel().Entries[static_cast<std::size_t>(entry)], Qt::LeftButton);
    }

    void clickLetter(int row, const char* word, int letter) {
        const QFontMetrics metrics(PixelFont(QStringLiteral("MS Sans Serif"), 13));
        // Finds the centre of a letter by adding the advances of the letters before it, then half
        // of the letter's own advance, in the same 13-pixel font as the cells. Letter 5 of
        // "czytaj" is its final j.
        int x = 0;
        for (int i = 0; i < letter; ++i)
            x += metrics.horizontalAdvance(QChar::fromLatin1(word[i]));
        QTest::mouseClick(screen->DXRamka, Qt::LeftButton, {},
                          typingCell(row, x + metrics.horizontalAdvance(word[letter]) / 2));
    }
};

TEST_F(WpisywanieCBFixture, TheEditBoxComesWithAClickAndCyclesThroughTheRows) {
    EXPECT_TRUE(screen->isVisible());
    // The edit box stays hidden until a row is clicked. Only two drop-downs show, because the file
    // has two rows.
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_TRUE(screen->cb[1]->isVisible());
    EXPECT_FALSE(screen->cb[2]->isVisible());
    EXPECT_EQ(screen->lbl_TytulCB->text(), QStringLiteral("aspekt"));
    EXPECT_EQ(screen->cb[1]->geometry().x(), screen->Layout().DropDownFace(1, 0).Left);

    typeRow(0, "czytaj");
    EXPECT_TRUE(screen->Edit1->isVisible());
    // The box sits 8 pixels left of the cell and one pixel above the frame top of 150. Each
    // following row adds 22.
    EXPECT_EQ(screen->Edit1->geometry().topLeft(),
              QPoint(40 + screen->Layout().TypingCellX() - 8, 149));
    EXPECT_EQ(screen->Exercise()->Typed(0), "czytaj"); // copied as it is typed
    QTest::keyClick(screen->Edit1, Qt::Key_Return);
    EXPECT_EQ(screen->Exercise()->CurrentRow(), 1);
    EXPECT_EQ(screen->Edit1->y(), 149 + 22);
    // Tab from the last row wraps to the first, Up from the first wraps to the last, and Down
    // wraps back again. The box then shows row 0's word once more.
    QTest::keyClick(screen->Edit1, Qt::Key_Tab);
    EXPECT_EQ(screen->Exercise()->CurrentRow(), 0);
    QTest::keyClick(screen->Edit1, Qt::Key_Up);
    EXPECT_EQ(screen->Exercise()->CurrentRow(), 1);
    QTest::keyClick(screen->Edit1, Qt::Key_Down);
    EXPECT_EQ(screen->Exercise()->CurrentRow(), 0);
    EXPECT_EQ(screen->Edit1->text(), QStringLiteral("czytaj"));
}

TEST_F(WpisywanieCBFixture, WordsAndChoicesThenTheMarkedEndingsSolveIt) {
    typeRow(0, "czytaj");
    typeRow(1, "przeczytaj");
    pick(0, 1);
    pick(1, 1); // wrong: "przeczytać" is perfective
    EXPECT_EQ(screen->cb[0]->Text(), QStringLiteral("niedokonany"));
    // A check with one wrong choice hides the edit box and clears only the wrong drop-down. The
    // right choice and both typed words stay.
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_EQ(screen->cb[1]->Text(), QString());
    EXPECT_EQ(screen->cb[0]->Text(), QStringLiteral("niedokonany"));
    EXPECT_EQ(screen->Exercise()->Typed(1), "przeczytaj");
    pick(1, 0);
    screen->btn_sprawdz->clicked();
    // With every word and choice right, the second check starts phase two. Attempts restart at 0,
    // the instruction becomes the file's phase-two line, and the drop-downs no longer open.
    ASSERT_TRUE(screen->Exercise()->InPhaseTwo());
    EXPECT_EQ(screen->Attempts, 0);
    EXPECT_EQ(screen->lbl_Polecenie->text(), QString::fromUtf8("Zaznacz końcówki."));
    EXPECT_FALSE(screen->cb[0]->Openable());

    // Clicking the j of each word marks the letter that follows the $ in the answers "czyta$j" and
    // "przeczyta$j".
    clickLetter(0, "czytaj", 5);
    clickLetter(1, "przeczytaj", 9);
    EXPECT_TRUE(screen->Exercise()->Marks(1).Marked(9));
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(program.Running().AttemptNumber, 1);
}

TEST_F(WpisywanieCBFixture, TheSolutionShowsTheRightChoiceInBlack) {
    // The word is in upper case and the entry is wrong; three checks finish the exercise.
    typeRow(0, "CZYTAJ");
    pick(0, 0);
    for (int i = 0; i < 3; ++i)
        screen->btn_sprawdz->clicked();
    ASSERT_TRUE(screen->Finished);
    EXPECT_FALSE(screen->cb[0]->Openable());
    // The solution puts the right entry into row 0, and the marks spell the answer with its $ back
    // in place.
    program.ShowSolution(11);
    EXPECT_EQ(screen->cb[0]->Text(), QStringLiteral("niedokonany"));
    EXPECT_TRUE(screen->Exercise()->ShowsSolvedChoice(0));
    EXPECT_EQ(screen->Exercise()->Typed(0), "czytaj");
    EXPECT_EQ(screen->Exercise()->Marks(0).Spelled("czytaj"), "czyta$j");
}

} // namespace

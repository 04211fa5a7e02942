/*
 * Drives the case-table exercise screen through real key presses and mouse clicks. The fixture
 * installs one catalogue entry with its descriptor, its two-column mode 2 file, a background and a
 * button face bitmap, starts it, and takes the form registered under kind 10. Typing goes through
 * the edit box that moves from cell to cell, and Check is pressed through btn_sprawdz. Letters are
 * clicked on DXRamka at positions measured with the bold font the test expects the screen to draw
 * with.
 */
#include "controls/PaintBox.h"
#include "controls/TransparentButton.h"
#include "exercises/przypadki/FrmCw_Przypadki.h"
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

// "kot" and "pies" in the singular, the endings to be marked afterwards.
const char* const MdcFile = "Polecenie etap 2:Zaznacz ko\xf1"
                            "c\xf3wki.\r\n"
                            "Tryb     :2\r\n"
                            "Kolumny  :2\r\n"
                            "Nag\xb3\xf3wek :kot\r\n"
                            "Nag\xb3\xf3wek :pies\r\n"
                            "Wyraz lewo:60\r\n"
                            "Wyraz g\xf3ra:120\r\n"
                            "Wyraz:liczba pojedyncza\r\n"
                            "Formy    :kot,kot$a,kot$u,kot$a,kot$e$m,koci$e,koci$e,\r\n"
                            "Formy    :pies,ps$a,ps$u,ps$a,ps$e$m,psi$e,psi$e\r\n";

// The frame line puts the table's origin at 60, 180, the offset the edit box geometry is checked
// against below.
const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Odmie\xf1 wyrazy.\r\n"
                               "Ramka:60,180,500,250\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Temat:   odmiana\r\n"
                               "Dobre rady: 0\r\n"
                               "\xc6w:Przypadki\r\n";

// Expected forms in row order, typed with Enter down column 0 and then down column 1.
const char* const Kot[7] = {"kot", "kota", "kotu", "kota", "kotem", "kocie", "kocie"};
const char* const Pies[7] = {"pies", "psa", "psu", "psa", "psem", "psie", "psie"};
// The letter of each form whose mark the answers ask for; -1: none (the nominative).
const int KotMark[7] = {-1, 3, 3, 3, 3, 4, 4};
// For "kotem" and "psem" only the first letter of the two-letter ending is listed; the marking
// test completes them later.
const int PiesMark[7] = {-1, 2, 2, 2, 2, 3, 3};

struct PrzypadkiFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TCW_PrzypadkiForm* screen = nullptr;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/_Spis.txt", "kot_F =Przypadki=x=(x)= =2=\r\n");
        tree.write("Zelmora/1_FL/kot_F.fcs", Descriptor);
        tree.write("Zelmora/1_FL/kot_F.mdc", MdcFile);
        WritePlainBackground(tree, "1_FL");
        const std::filesystem::path back = tree.path() / "CD" / "Back";
        std::filesystem::create_directories(back);
        QImage face(300, 24, QImage::Format_RGB32);
        face.fill(qRgb(255, 250, 200));
        face.save(QString::fromStdString((back / "_mdc_def.bmp").string()), "BMP");
        // An assertion in SetUp stops the test before its body when the entry fails to start, so
        // every test body can use screen.
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_FL\\kot_F.fcs")));
        // The cast takes kind 10 to be this screen, which StartsWithTheEditBoxOverTheFirstCell
        // confirms through KindNumber.
        screen = static_cast<TCW_PrzypadkiForm*>(program.ExerciseForm(10));
    }

    void TearDown() override { program.EndProgram(); }

    void typeAndEnter(const char* form) {
        // Selecting all first makes the keys replace whatever the edit box holds instead of adding
        // to it.
        screen->Edit1->selectAll();
        TypeKeyByKey(screen->Edit1, QString::fromLatin1(form));
        QTest::keyClick(screen->Edit1, Qt::Key_Return);
    }

    // Enter runs down the first column and then the second.
    void typeAllForms() {
        for (const char* form : Kot)
            typeAndEnter(form);
        for (const char* form : Pies)
            typeAndEnter(form);
    }

    void clickLetter(int column, int row, const char* form, int letter) {
        // Offsets are summed letter by letter with the bold 13-pixel font, and the click falls in
        // the middle of the wanted letter, 4 pixels below LetterDrop under the cell's top. For
        // example, letter 3 of "kota" is hit after the advances of "k", "o" and "t".
        const QFontMetrics bold(PixelFont(QStringLiteral("MS Sans Serif"), 13, true));
        const ScreenRect cell = screen->Layout().Cell(column, row);
        int x = cell.Left + PrzypadkiLayout::TextInset;
        for (int i = 0; i < letter; ++i)
            x += bold.horizontalAdvance(QChar::fromLatin1(form[i]));
        const int width = bold.horizontalAdvance(QChar::fromLatin1(form[letter]));
        QTest::mouseClick(screen->DXRamka, Qt::LeftButton, {},
                          QPoint(x + width / 2, cell.Top + PrzypadkiLayout::LetterDrop + 4));
    }
};

TEST_F(PrzypadkiFixture, StartsWithTheEditBoxOverTheFirstCell) {
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(program.Running().KindNumber, 10);
    const ScreenRect first = screen->Layout().Cell(0, 0);
    // The edit box sits over cell 0,0 in window coordinates: the frame's left of 60 plus the
    // cell's left, at the frame top of 180, 20 pixels high.
    EXPECT_EQ(screen->Edit1->geometry(), QRect(60 + first.Left, 180, first.Width, 20));
    EXPECT_TRUE(screen->Edit1->isVisible());
    EXPECT_EQ(screen->lbl_Naglowek[1]->text(), QStringLiteral("pies"));
    EXPECT_TRUE(screen->lbl_Naglowek[1]->isVisible());
    // Only two headings are given, so the third label stays hidden.
    EXPECT_FALSE(screen->lbl_Naglowek[2]->isVisible());
    // The headings stand 20 pixels above the frame top of 180.
    EXPECT_EQ(screen->lbl_Naglowek[0]->y(), 160);
    EXPECT_EQ(screen->lbl_Wyraz->text(), QStringLiteral("liczba pojedyncza"));
    EXPECT_EQ(screen->lbl_Wyraz->pos(), QPoint(60, 120));
    // The second column starts after the full width of the first.
    EXPECT_EQ(screen->Layout().Cell(1, 0).Left, first.Right() + 25);
}

// Enter stores a prefix of the typed form, shorter than what was typed, and moves down a row. Tab
// and a click keep the whole text.
TEST_F(PrzypadkiFixture, EnterShortensALongFormButTabStoresItWhole) {
    const QString longForm = QStringLiteral("kotkowiekotkowie");
    TypeKeyByKey(screen->Edit1, longForm);
    QTest::keyClick(screen->Edit1, Qt::Key_Return);
    const std::string shortened = screen->Exercise()->Typed(0, 0);
    EXPECT_LT(shortened.size(), static_cast<std::size_t>(longForm.size()));
    EXPECT_EQ(longForm.left(static_cast<int>(shortened.size())).toStdString(), shortened);
    EXPECT_EQ(screen->Exercise()->CurrentRow(), 1);

    TypeKeyByKey(screen->Edit1, longForm);
    QTest::keyClick(screen->Edit1, Qt::Key_Tab);
    EXPECT_EQ(screen->Exercise()->Typed(0, 1), longForm.toStdString());
    EXPECT_EQ(screen->Exercise()->CurrentRow(), 2);

    // A click on another cell stores whole as well.
    TypeKeyByKey(screen->Edit1, longForm);
    const ScreenRect other = screen->Layout().Cell(1, 3);
    // Clicking into cell 1,3 first stores the edit box text into cell 0,2, then moves the box to
    // the clicked cell.
    QTest::mouseClick(screen->DXRamka, Qt::LeftButton, {}, QPoint(other.Left + 2, other.Top + 2));
    EXPECT_EQ(screen->Exercise()->Typed(0, 2), longForm.toStdString());
    EXPECT_EQ(screen->Exercise()->CurrentColumn(), 1);
    EXPECT_EQ(screen->Edit1->x(), 60 + other.Left);
}

TEST_F(PrzypadkiFixture, RightFormsLeadToMarkingTheEndings) {
    // Fourteen Enters fill both columns; the last one, out of column 1, has nowhere to go and
    // hides the edit box.
    typeAllForms();
    EXPECT_FALSE(screen->Edit1->isVisible()); // Enter after the second column's last row
    // With every form right, the first Check starts phase two instead of finishing. No attempt is
    // counted, and the command label takes the phase-two text from the file's first line.
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Finished);
    EXPECT_EQ(screen->Attempts, 0);
    EXPECT_TRUE(screen->Exercise()->InPhaseTwo());
    EXPECT_EQ(screen->lbl_Polecenie->text(), QString::fromUtf8("Zaznacz końcówki."));
    EXPECT_FALSE(screen->Edit1->isVisible());

    // Row 0 gets no click because its answers hold no mark.
    for (int r = 0; r < 7; ++r) {
        if (KotMark[r] >= 0)
            clickLetter(0, r, Kot[r], KotMark[r]);
        if (PiesMark[r] >= 0)
            clickLetter(1, r, Pies[r], PiesMark[r]);
    }
    // "kotem" and "psem" take the whole ending "em": the second letter of it is missing.
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Finished);
    EXPECT_FALSE(screen->Exercise()->Marks(0, 4).Any()); // the wrong cell lost its marks
    EXPECT_TRUE(screen->Exercise()->Marks(0, 1).Any());
    // Row 4 lost its marks on the failed check, so both letters of "em" are clicked again from
    // scratch.
    clickLetter(0, 4, "kotem", 3);
    clickLetter(0, 4, "kotem", 4);
    clickLetter(1, 4, "psem", 2);
    clickLetter(1, 4, "psem", 3);
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(program.Running().AttemptNumber, 2);
}

TEST_F(PrzypadkiFixture, TheThirdWrongCheckFailsAtOnceAndTheSolutionFillsTheTable) {
    // Only rows 0 and 1 are typed, so each check finds the other rows wrong.
    typeAndEnter("kot");
    typeAndEnter("kota");
    // The first check keeps row 0's form, and the untyped rows stay empty.
    screen->btn_sprawdz->clicked();
    EXPECT_EQ(screen->Exercise()->Typed(0, 0), "kot");
    EXPECT_EQ(screen->Exercise()->Typed(0, 2), "");
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Finished);
    // The third wrong check ends the exercise at once, hiding the edit box and the check button.
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(screen->Attempts, 4);
    EXPECT_FALSE(screen->Edit1->isVisible());
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());

    // ShowSolution fills the cells with their first answers and gives them those answers' marks as
    // well.
    program.ShowSolution(10);
    EXPECT_EQ(screen->Exercise()->Typed(1, 5), "psie");
    EXPECT_EQ(screen->Exercise()->Marks(1, 5).Spelled("psie"), "psi$e");
}

} // namespace

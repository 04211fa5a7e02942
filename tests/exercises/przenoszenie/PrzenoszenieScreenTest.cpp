/*
 * Runs the matching exercise's screen in a test program with three terms and three definitions.
 * SetUp writes the entry, descriptor, exercise file and a plain field picture, then starts the
 * entry under a path in other letter case. Tests drag term labels with real mouse events mapped
 * from screen coordinates and read where each term ended through the exercise model, whose indices
 * are the labels' Tag less one.
 */
#include "controls/TransparentButton.h"
#include "exercises/przenoszenie/FrmCw_Przenoszenie.h"
#include "support/ExerciseStart.h"
#include "users/FrmPodsumowanie.h"

#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Three literary terms at (60, 110); their definitions from y 160, the text starting 80 pixels
// right of the widest term, the fields left of it from x 55.
const char* const PrzFile = "Ilosc wyraz:3\r\n"
                            "Nieuzywane x  :0\r\n"
                            "epitet,2\r\n"
                            "por\xf3wnanie,1\r\n"
                            "metafora,3\r\n"
                            "Szerokosc defini:360\r\n"
                            "Lewo:80\r\n"
                            "Gora:160\r\n"
                            "0 zestawienie dw\xf3"
                            "ch rzeczy: <bia\xb3y jak \x9cnieg>\r\n"
                            "1 okre\x9clenie rzeczownika, kt\xf3re opisuje jego cech\xea i "
                            "zwykle stoi tu\xbf przy nim\r\n"
                            "0 przeno\x9cnia\r\n";

const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Dopasuj terminy.\r\n"
                               "Ramka:60,110,400,300\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Nieuzywany\r\n"
                               "Dobre rady: 0\r\n"
                               "R: Przenoszenie\r\n";

// A flat colour lets a single screenshot pixel show that the field picture was drawn.
const QColor FieldColour(200, 230, 255);

struct PrzenoszenieFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TCW_PrzenoszenieForm* screen = nullptr;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/_Spis.txt", "term_F =Terminy=x=(nie)= =2=\r\n");
        tree.write("Zelmora/1_FL/term_F.fcs", Descriptor);
        tree.write("Zelmora/1_FL/term_F.prz", PrzFile);
        WritePlainBackground(tree, "1_FL");
        QImage field(40, 20, QImage::Format_RGB32);
        field.fill(FieldColour);
        const std::filesystem::path back = tree.path() / "CD" / "Back";
        std::filesystem::create_directories(back);
        // The field picture goes into CD/Back under the name the descriptor falls back to.
        field.save(QString::fromStdString((back / "_Prz_def.bmp").string()), "BMP");
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_fl\\TERM_F.fcs")));
        // Kind 6 is the form the first test confirms as running.
        screen = static_cast<TCW_PrzenoszenieForm*>(program.ExerciseForm(6));
    }

    void TearDown() override { program.EndProgram(); }

    // Finds a label by its text among Wyr(1) to Wyr(Count()); on a miss it records a failure and
    // returns Wyr(1), so the caller never gets null.
    DraggedLabel* term(const char* utf8) const {
        for (int k = 1; k <= screen->Exercise()->Count(); ++k) {
            if (screen->Wyr(k)->text() == QString::fromUtf8(utf8))
                return screen->Wyr(k);
        }
        ADD_FAILURE() << "no expression " << utf8;
        return screen->Wyr(1);
    }

    // The middle of field k (1-based) and of definition k, on the screen.
    QPoint field(int k) const {
        // k is 1-based as in the screen's accessors, while FieldRect takes a 0-based index.
        const ScreenRect r = screen->Exercise()->FieldRect(k - 1);
        return {r.Left + r.Width / 2, r.Top + r.Height / 2};
    }
    QPoint definition(int k) const { return screen->Def(k)->geometry().center(); }

    // QTest takes positions local to the label, so targets given in screen coordinates are mapped
    // into it first.
    void press(DraggedLabel* label) {
        QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
    }
    void moveTo(DraggedLabel* label, QPoint target) {
        QTest::mouseMove(label, label->mapFrom(screen, target));
    }
    void release(DraggedLabel* label, QPoint target) {
        QTest::mouseRelease(label, Qt::LeftButton, {}, label->mapFrom(screen, target));
    }
    void drag(DraggedLabel* label, QPoint target) {
        press(label);
        moveTo(label, target);
        release(label, target);
    }

    int placedField(DraggedLabel* label) const {
        // Label tags are 1-based, while the model's expressions are 0-based.
        return screen->Exercise()->PlacedField(label->Tag() - 1);
    }
    bool atHome(DraggedLabel* label) const {
        const ScreenRect home = screen->Exercise()->Home(label->Tag() - 1);
        return label->geometry() == QRect(home.Left, home.Top, home.Width, home.Height);
    }
};

// Terms must start at their homes in bold with a hand cursor, each label as wide as its text.
TEST_F(PrzenoszenieFixture, ShowsTermsAtTheTopAndDefinitionsWithTheirFields) {
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(program.Running().KindNumber, 6);
    EXPECT_TRUE(screen->btn_sprawdz->isVisible());
    const int widest = screen->Exercise()->WidestExpression();
    for (const char* word : {"epitet", "porównanie", "metafora"}) {
        DraggedLabel* label = term(word);
        EXPECT_TRUE(label->isVisible()) << word;
        EXPECT_TRUE(atHome(label)) << word;
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(term("porównanie")->width(), QFontMetrics(term("porównanie")->font())
                                               .horizontalAdvance(QString::fromUtf8("porównanie")));
    EXPECT_EQ(screen->Def(1)->text(),
              QString::fromUtf8("zestawienie dwóch rzeczy: „biały jak śnieg”"));
    // Definitions start 80 pixels right of the widest term and one pixel below their field; Def(2)
    // has size code 1, so it is taller and wraps.
    EXPECT_EQ(screen->Def(1)->geometry(), QRect(80 + widest, 161, 360, 21));
    EXPECT_EQ(screen->Def(2)->geometry(), QRect(80 + widest, 185, 360, 41));
    EXPECT_TRUE(screen->Def(2)->wordWrap());
    // The field lies 5 pixels left of the terms at x 60, is widest + 4 wide, and its picture is 40
    // high.
    EXPECT_EQ(screen->Back(2)->geometry(), QRect(55, 184, widest + 4, 40));
    // Only three terms exist, so the fourth label and definition are hidden.
    EXPECT_FALSE(screen->Wyr(4)->isVisible());
    EXPECT_FALSE(screen->Def(4)->isVisible());
    // The field picture named by the descriptor's default.
    const QImage shot = screen->grab().toImage();
    EXPECT_EQ(shot.pixelColor(57, 190), FieldColour);
}

TEST_F(PrzenoszenieFixture, ATermLandsInAFreeFieldAndNowhereElse) {
    const struct {
        const char* name;
        bool fieldTaken; // by "epitet" before "metafora" is dropped
        // A member pointer picks whether the drop aims at a field's middle or at a definition's
        // middle.
        QPoint (PrzenoszenieFixture::*place)(int) const;
        int where;
        int field; // where "metafora" ends, 0-based; -1 home
    } cases[] = {
        {"into a free field", false, &PrzenoszenieFixture::field, 3, 2},
        {"into an occupied field", true, &PrzenoszenieFixture::field, 3, -1},
        {"onto a definition's text", false, &PrzenoszenieFixture::definition, 3, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarting the exercise for each case resets every term to its home.
        ASSERT_TRUE(program.StartExercise(QStringLiteral("\\1_FL\\term_F.fcs")));
        if (c.fieldTaken) {
            // Field 3 belongs to metafora, so epitet occupies it wrongly and blocks the next drop.
            drag(term("epitet"), field(3));
        }
        drag(term("metafora"), (this->*c.place)(c.where));
        EXPECT_EQ(placedField(term("metafora")), c.field);
        if (c.field < 0) {
            EXPECT_TRUE(atHome(term("metafora")));
        } else {
            const QRect definition = screen->Def(c.field + 1)->geometry();
            EXPECT_NEAR(term("metafora")->geometry().center().y(), definition.center().y(), 1);
        }
        EXPECT_EQ(placedField(term("epitet")), c.fieldTaken ? 2 : -1);
    }
}

// The field is freed as soon as the drag moves, and the label follows the pointer centred on it.
TEST_F(PrzenoszenieFixture, DraggingATermOutFreesItsFieldAtOnceAndAnyReleaseEndsSomewhere) {
    DraggedLabel* epitet = term("epitet");
    drag(epitet, field(2));
    ASSERT_EQ(placedField(epitet), 1);
    press(epitet);
    moveTo(epitet, QPoint(300, 90));
    EXPECT_FALSE(screen->Exercise()->Occupied(1)) << "freed as the drag starts";
    EXPECT_EQ(epitet->pos(), QPoint(300 - epitet->width() / 2, 90 - epitet->height() / 2));
    release(epitet, field(2));
    EXPECT_EQ(placedField(epitet), 1) << "dropped back into the same field";

    // Let go far outside the screen: home, not stranded at the screen's edge.
    press(epitet);
    // A pointer far outside the screen still leaves the label within the screen's rectangle, and
    // letting go there sends it home.
    moveTo(epitet, QPoint(900, 700));
    EXPECT_TRUE(screen->rect().contains(epitet->geometry())) << "it stays in sight";
    release(epitet, QPoint(900, 700));
    EXPECT_EQ(placedField(epitet), -1);
    EXPECT_TRUE(atHome(epitet));
}

TEST_F(PrzenoszenieFixture, TheCheckSendsWrongTermsHomeAndTheRightOnesStay) {
    // porównanie fits field 1 and epitet belongs in field 2, so only epitet must go home after the
    // check.
    drag(term("porównanie"), field(1));
    drag(term("epitet"), field(3)); // wrong
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Finished);
    EXPECT_EQ(placedField(term("porównanie")), 0);
    EXPECT_EQ(placedField(term("epitet")), -1);
    EXPECT_TRUE(atHome(term("epitet")));
    drag(term("epitet"), field(2));
    drag(term("metafora"), field(3));
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(term("epitet")->cursor().shape(), Qt::ArrowCursor);
    // Once finished the labels lose the hand cursor and a drag changes nothing.
    drag(term("epitet"), QPoint(300, 90));
    EXPECT_EQ(placedField(term("epitet")), 1) << "nothing moves once finished";
}

TEST_F(PrzenoszenieFixture, AGivenUpExerciseShowsEveryTermAtItsDefinition) {
    // Three checks with nothing placed give up and open the summary with kind number 6 as its Tag.
    for (int check = 0; check < 3; ++check)
        screen->btn_sprawdz->clicked();
    TPodsumowanieForm& summary = program.PodsumowanieForm();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(summary.Tag, 6);
    // Confirming the summary puts each term into the field of its definition number less one.
    QTest::mouseClick(summary.btn_OK_True, Qt::LeftButton);
    EXPECT_EQ(placedField(term("porównanie")), 0);
    EXPECT_EQ(placedField(term("epitet")), 1);
    EXPECT_EQ(placedField(term("metafora")), 2);
    EXPECT_NEAR(term("epitet")->geometry().center().y(), screen->Def(2)->geometry().center().y(),
                1);
}

} // namespace

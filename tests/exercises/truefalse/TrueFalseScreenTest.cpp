/*
 * Drives the true/false exercise screen, kind 5, inside a test program. The fixture writes an
 * index entry, a descriptor, a statements file and a background into a temporary installation,
 * then starts the exercise and keeps the form it shows. Tests click mark labels, send enter and
 * leave events and press the check button, and they compare each mark's pixmap with the form's own
 * pictures. The last test skips the screen: it asks kind 5's registration to check files and
 * compares the warnings' lines and messages. TearDown ends the program, so each test builds a new
 * TestProgram.
 */
#include "controls/FreshOnMouse.h"
#include "controls/TransparentButton.h"
#include "exercises/KindRegistry.h"
#include "exercises/truefalse/FrmCw_TrueFalse.h"
#include "support/ExerciseStart.h"
#include "support/Refusals.h"
#include "users/FrmPodsumowanie.h"

#include <QEnterEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// True, false, true; the second statement in a taller row.
const char* const TrueFalseFile = "Nagl10*Prawda\r\n"
                                  "Nagl20*Fa\xb3sz\r\n"
                                  "Ile zdan:  3\r\n"
                                  "Szerok: 300\r\n"
                                  "0*P*Kot to rzeczownik.\r\n"
                                  "1*F*Bieg\xb9\xe6 to przymiotnik.\r\n"
                                  "0*P*S\xb3owo <szybko> to przys\xb3\xf3wek.\r\n";

// The frame line puts the work area's corner at (40, 150), and every geometry in the layout test
// is measured from there; the content check test reuses this descriptor unchanged.
const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Prawda czy fa\xb3sz?\r\n"
                               "Ramka:40,150,400,300\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Nieuzywany\r\n"
                               "Dobre rady: 0\r\n"
                               "R: TrueFalse\r\n";

struct TrueFalseFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/_Spis.txt", "tf_F =Prawda czy fa\xb3sz=x=(x)= =2=\r\n");
        tree.write("Zelmora/1_FL/tf_F.fcs", Descriptor);
        tree.write("Zelmora/1_FL/tf_F.tf", TrueFalseFile);
        WritePlainBackground(tree, "1_FL");
        // ASSERT_TRUE only returns from SetUp, so a failed start leaves screen null and the test
        // body then fails on it.
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_FL\\tf_F.fcs")));
        // The form is fetched by kind number after the start, and the static_cast assumes that
        // kind 5's form is a TCW_TrueFalseForm.
        screen = static_cast<TCW_TrueFalseForm*>(program.ExerciseForm(5));
    }

    void TearDown() override { program.EndProgram(); }

    void click(int statement, MarkColumn column) {
        // The press lands at (5, 5), inside the mark label and not on its edge.
        QTest::mouseClick(screen->Mark(statement, column), Qt::LeftButton, {}, QPoint(5, 5));
    }

    // Answers statement k by the k-th letter: "T" true, "F" false.
    void answer(const char* marks) {
        // A string shorter than the statement count leaves the remaining statements unclicked,
        // which is how a test leaves an answer blank.
        for (int k = 0; marks[k] != '\0'; ++k)
            click(k, marks[k] == 'T' ? MarkColumn::True : MarkColumn::False);
    }

    bool shows(int statement, MarkColumn column, const QPixmap& picture) const {
        // The pixmaps are turned into images and compared pixel by pixel, so a mark matches a
        // picture whenever they look the same, even if they are different objects.
        return screen->Mark(statement, column)->pixmap().toImage() == picture.toImage();
    }

    TCW_TrueFalseForm* screen = nullptr;
};

TEST_F(TrueFalseFixture, LaysOutHeadingsStatementsAndEmptyMarks) {
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(program.Running().KindNumber, 5);
    // Both heading columns share one width: the wider of the two heading texts in the heading
    // font.
    const int column = screen->lbl_Nagl_1[0]->width();
    const QFontMetrics heading(screen->lbl_Nagl_1[0]->font());
    EXPECT_EQ(column, std::max(heading.horizontalAdvance(QStringLiteral("Prawda")),
                               heading.horizontalAdvance(QString::fromUtf8("Fałsz"))));
    EXPECT_EQ(screen->lbl_Nagl_1[0]->text(), QStringLiteral("Prawda"));
    // The headings sit 19 pixels above the frame top, and only index 0 of each heading array is
    // shown.
    EXPECT_EQ(screen->lbl_Nagl_1[0]->pos(), QPoint(40, 150 - 19));
    EXPECT_EQ(screen->lbl_Nagl_2[0]->text(), QString::fromUtf8("Fałsz"));
    EXPECT_EQ(screen->lbl_Nagl_2[0]->y(), 150 - 19);
    EXPECT_FALSE(screen->lbl_Nagl_1[1]->isVisible());
    EXPECT_FALSE(screen->lbl_Nagl_2[2]->isVisible());

    // Row 1 starts 21 pixels below the frame top, which is the height of row 0 (code 0); its own
    // code 1 makes it 37 pixels high. Its text starts 5 pixels before the end of the two mark
    // columns, so with a column of 60 it starts at 40 + 120 - 5 = 155, and it is 300 wide as the
    // "Szerok" line says.
    EXPECT_EQ(screen->lbl[1]->geometry(), QRect(40 + 2 * column - 5, 150 + 21, 300, 37));
    // The file's angle brackets come out as typographic quotes.
    EXPECT_EQ(screen->lbl[2]->text(), QString::fromUtf8("Słowo „szybko” to przysłówek."));
    EXPECT_FALSE(screen->lbl[3]->isVisible());
    // Each mark is 7 pixels below its row top, 23 high and one pixel narrower than its column; the
    // false mark overlaps the true column by 8 pixels.
    EXPECT_EQ(screen->IT[1]->geometry(), QRect(40, 150 + 21 + 7, column - 1, 23));
    EXPECT_EQ(screen->IF[1]->geometry(), QRect(40 + column - 8, 150 + 21 + 7, column - 1, 23));
    EXPECT_FALSE(screen->IT[3]->isVisible());
    // Before any click, both marks of every statement show Img_False and offer the hand cursor.
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(shows(k, MarkColumn::True, screen->Img_False));
        EXPECT_TRUE(shows(k, MarkColumn::False, screen->Img_False));
        EXPECT_EQ(screen->IT[static_cast<std::size_t>(k)]->cursor().shape(),
                  Qt::PointingHandCursor);
    }
}

TEST_F(TrueFalseFixture, MarksFollowClicksAndTheMouse) {
    click(0, MarkColumn::False);
    // A second click on the same statement moves the choice from false to true and empties the
    // false mark, so only one mark per statement is ever chosen.
    click(0, MarkColumn::True);
    EXPECT_TRUE(shows(0, MarkColumn::True, screen->img_True));
    EXPECT_TRUE(shows(0, MarkColumn::False, screen->Img_False));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(screen->IT[0], &enter);
    // Hovering a chosen mark shows Img_OnMouse2 and hovering an unchosen one shows Img_OnMouse;
    // leaving brings back the mark's chosen picture.
    EXPECT_TRUE(shows(0, MarkColumn::True, screen->Img_OnMouse2));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(screen->IT[0], &leave);
    EXPECT_TRUE(shows(0, MarkColumn::True, screen->img_True));
    QCoreApplication::sendEvent(screen->IF[0], &enter);
    EXPECT_TRUE(shows(0, MarkColumn::False, screen->Img_OnMouse));
}

TEST_F(TrueFalseFixture, ARightSetSolvesAtTheFirstCheck) {
    // "TFT" matches the file's P, F, P codes.
    answer("TFT");
    // The signal is emitted directly instead of through a mouse click.
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(program.Running().AttemptNumber, 1);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    EXPECT_TRUE(shows(1, MarkColumn::False, screen->img_True));
    // A finished exercise sets the arrow cursor on its marks, so they no longer offer a click.
    EXPECT_EQ(screen->IF[1]->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(program.PodsumowanieForm().lbl_Procenty->text(),
              QString::fromUtf8("Poprawność rozwiązania: 100 %"));
}

TEST_F(TrueFalseFixture, ThreeWrongChecksGiveUpAndTheSolutionMarksTheRightAnswers) {
    // All alike: every mark is wiped, the two right ones too.
    answer("TTT");
    screen->btn_sprawdz->clicked();
    EXPECT_FALSE(screen->Finished);
    EXPECT_TRUE(shows(0, MarkColumn::True, screen->Img_False));
    // One unanswered: it is wrong, the right ones keep their marks.
    answer("TF");
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(shows(0, MarkColumn::True, screen->img_True));
    EXPECT_TRUE(shows(1, MarkColumn::False, screen->img_True));
    EXPECT_FALSE(screen->Finished);
    // The third failed check ends the exercise, and Attempts then reads 4.
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(screen->Attempts, 4);

    TPodsumowanieForm& summary = program.PodsumowanieForm();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(summary.Tag, 5);
    // OK on the summary makes the screen show the solution.
    QTest::mouseClick(summary.btn_OK_True, Qt::LeftButton);
    const auto showsTheSolution = [this] {
        for (const auto& [statement, right] :
             {std::pair{0, MarkColumn::True}, {1, MarkColumn::False}, {2, MarkColumn::True}}) {
            const MarkColumn other =
                right == MarkColumn::True ? MarkColumn::False : MarkColumn::True;
            EXPECT_TRUE(shows(statement, right, screen->img_True)) << statement;
            EXPECT_TRUE(shows(statement, other, screen->Img_False)) << statement;
        }
    };
    showsTheSolution();

    // Finished: clicks and the mouse change nothing.
    click(2, MarkColumn::False);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(screen->IT[2], &enter);
    showsTheSolution();
    EXPECT_EQ(screen->IT[2]->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(TrueFalseFixture, ABrokenFileIsRefusedAndTheExerciseStays) {
    const TempTree& tree = test.installation.tree();
    tree.write("Zelmora/1_FL/zly_F.fcs", Descriptor);
    tree.write("Zelmora/1_FL/zly_F.tf", "Nagl10*a@b@c@d\r\nNagl20*F\r\nIle zdan:  1\r\n"
                                        "Szerok: 300\r\n0*P*a\r\n");
    click(0, MarkColumn::True);
    // The small installation has no click sound, and says so.
    test.messages.shown.clear();
    // A broken statements file makes StartExercise return false and show a single message, while
    // the exercise already running stays on screen.
    EXPECT_FALSE(program.StartExercise(QStringLiteral("\\1_FL\\zly_F.fcs")));
    ASSERT_EQ(test.messages.shown.size(), 1) << test.messages.shown.join('\n').toStdString();
    EXPECT_TRUE(test.messages.shown.front().contains(QStringLiteral("zly_F.tf")));
    EXPECT_TRUE(test.messages.shown.front().contains(QString::fromUtf8("najwyżej 2 znaki „@”")))
        << test.messages.shown.front().toStdString();
    EXPECT_EQ(program.Running().CurrentExerciseName, "tf_F");
    EXPECT_TRUE(shows(0, MarkColumn::True, screen->img_True));
    EXPECT_EQ(screen->lbl_Nagl_1[0]->text(), QStringLiteral("Prawda"));
}

// A statement of the given number of short words.
std::string Words(int count) {
    // Each word is six characters, so ten words give the sixty letters that the case below relies
    // on.
    std::string text;
    for (int k = 0; k < count; ++k)
        text += "kotek ";
    return text;
}

// What the content checker hears from the kind: answers that can never be accepted are a
// warning, a layout that leaves the screen (measured from the descriptor's work area) an error.
TEST(TrueFalseCheck, WarnsOfUnsolvableAnswersAndRefusesExercisesOffTheScreen) {
    // The check runs through the kind's registration, without any program or screen.
    const KindRegistration* registration = RegistrationOf(5);
    ASSERT_NE(registration, nullptr);
    TempTree tree;
    const auto write = [&tree](const std::string& name, const std::string& statements, int count) {
        tree.write("1_FL/" + name + ".fcs", Descriptor);
        tree.write("1_FL/" + name + ".tf",
                   "Nagl10*Prawda\r\nNagl20*Fa\xb3sz\r\nIle zdan:  " + std::to_string(count) +
                       "\r\nSzerok: 300\r\n" + statements);
        return QString::fromStdString((tree.path() / "1_FL" / (name + ".tf")).string());
    };
    const struct {
        const char* name;
        std::string statements;
        int count;
        std::vector<int> lines;
        const char* messagePart;
    } cases[] = {
        {"mixed answers", "0*P*a\r\n0*F*b\r\n", 2, {}, ""},
        {"all true", "0*P*a\r\n0*P*b\r\n", 2, {5}, "wszystkie zdania są oznaczone „P”"},
        {"none true", "0*F*a\r\n0*N*b\r\n", 2, {5}, "żadne zdanie nie jest oznaczone „P”"},
        {"a small p", "0*P*a\r\n0*p*b\r\n", 2, {6}, "mała litera „p” znaczy fałsz"},
        // Sixty letters take two lines of 300 pixels: one too many for a row of code 0.
        {"two lines in a one-line row",
         "0*P*" + Words(10) + "\r\n1*F*" + Words(10) + "\r\n",
         2,
         {5},
         "wiersz ma tylko 21 (cyfra 0), więc koniec zdania zostanie ucięty"},
    };
    // Each case must produce exactly the listed warning lines in order, and every warning's
    // message must contain the case's text; for the mixed case an empty list means no warnings at
    // all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ExerciseFileWarning> warnings =
            registration->CheckFile(write(c.name, c.statements, c.count));
        std::vector<int> lines;
        for (const ExerciseFileWarning& warning : warnings) {
            lines.push_back(warning.Line);
            EXPECT_NE(warning.Message.find(c.messagePart), std::string::npos) << warning.Message;
        }
        EXPECT_EQ(lines, c.lines);
    }

    std::string tall;
    for (int k = 0; k < 7; ++k)
        tall += k % 2 == 0 ? "2*P*a\r\n" : "2*F*b\r\n";
    const QString tallPath = write("tall", tall, 7);
    ExpectRefusal([&] { registration->CheckFile(tallPath); }, tallPath.toStdString(), 11,
                  "zdanie nr 7 kończyłoby się na 528 pikselu");
}

} // namespace

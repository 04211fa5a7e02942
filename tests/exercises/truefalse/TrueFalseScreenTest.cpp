#include "controls/FreshOnMouse.h"
#include "controls/TransparentButton.h"
#include "exercises/truefalse/FrmCw_TrueFalse.h"
#include "support/ExerciseStart.h"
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
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_FL\\tf_F.fcs")));
        screen = static_cast<TCW_TrueFalseForm*>(program.ExerciseForm(5));
    }

    void TearDown() override { program.EndProgram(); }

    void click(int statement, MarkColumn column) {
        QTest::mouseClick(screen->Mark(statement, column), Qt::LeftButton, {}, QPoint(5, 5));
    }

    // Answers statement k by the k-th letter: "T" true, "F" false.
    void answer(const char* marks) {
        for (int k = 0; marks[k] != '\0'; ++k)
            click(k, marks[k] == 'T' ? MarkColumn::True : MarkColumn::False);
    }

    bool shows(int statement, MarkColumn column, const QPixmap& picture) const {
        return screen->Mark(statement, column)->pixmap().toImage() == picture.toImage();
    }

    TCW_TrueFalseForm* screen = nullptr;
};

TEST_F(TrueFalseFixture, LaysOutHeadingsStatementsAndEmptyMarks) {
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(program.Running().KindNumber, 5);
    const int column = screen->lbl_Nagl_1[0]->width();
    const QFontMetrics heading(screen->lbl_Nagl_1[0]->font());
    EXPECT_EQ(column, std::max(heading.horizontalAdvance(QStringLiteral("Prawda")),
                               heading.horizontalAdvance(QString::fromUtf8("Fałsz"))));
    EXPECT_EQ(screen->lbl_Nagl_1[0]->text(), QStringLiteral("Prawda"));
    EXPECT_EQ(screen->lbl_Nagl_1[0]->pos(), QPoint(40, 150 - 19));
    EXPECT_EQ(screen->lbl_Nagl_2[0]->text(), QString::fromUtf8("Fałsz"));
    EXPECT_EQ(screen->lbl_Nagl_2[0]->y(), 150 - 19);
    EXPECT_FALSE(screen->lbl_Nagl_1[1]->isVisible());
    EXPECT_FALSE(screen->lbl_Nagl_2[2]->isVisible());

    EXPECT_EQ(screen->lbl[1]->geometry(), QRect(40 + 2 * column - 5, 150 + 21, 300, 37));
    EXPECT_EQ(screen->lbl[2]->text(), QString::fromUtf8("Słowo „szybko” to przysłówek."));
    EXPECT_FALSE(screen->lbl[3]->isVisible());
    EXPECT_EQ(screen->IT[1]->geometry(), QRect(40, 150 + 21 + 7, column - 1, 23));
    EXPECT_EQ(screen->IF[1]->geometry(), QRect(40 + column - 8, 150 + 21 + 7, column - 1, 23));
    EXPECT_FALSE(screen->IT[3]->isVisible());
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(shows(k, MarkColumn::True, screen->Img_False));
        EXPECT_TRUE(shows(k, MarkColumn::False, screen->Img_False));
        EXPECT_EQ(screen->IT[static_cast<std::size_t>(k)]->cursor().shape(),
                  Qt::PointingHandCursor);
    }
}

TEST_F(TrueFalseFixture, MarksFollowClicksAndTheMouse) {
    click(0, MarkColumn::False);
    click(0, MarkColumn::True);
    EXPECT_TRUE(shows(0, MarkColumn::True, screen->img_True));
    EXPECT_TRUE(shows(0, MarkColumn::False, screen->Img_False));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(screen->IT[0], &enter);
    EXPECT_TRUE(shows(0, MarkColumn::True, screen->Img_OnMouse2));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(screen->IT[0], &leave);
    EXPECT_TRUE(shows(0, MarkColumn::True, screen->img_True));
    QCoreApplication::sendEvent(screen->IF[0], &enter);
    EXPECT_TRUE(shows(0, MarkColumn::False, screen->Img_OnMouse));
}

TEST_F(TrueFalseFixture, ARightSetSolvesAtTheFirstCheck) {
    answer("TFT");
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(program.Running().AttemptNumber, 1);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    EXPECT_TRUE(shows(1, MarkColumn::False, screen->img_True));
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
    screen->btn_sprawdz->clicked();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(screen->Attempts, 4);

    TPodsumowanieForm& summary = program.PodsumowanieForm();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(summary.Tag, 5);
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
    EXPECT_FALSE(program.StartExercise(QStringLiteral("\\1_FL\\zly_F.fcs")));
    ASSERT_EQ(test.messages.shown.size(), 1) << test.messages.shown.join('\n').toStdString();
    EXPECT_TRUE(test.messages.shown.front().contains(QStringLiteral("zly_F.tf")));
    EXPECT_TRUE(test.messages.shown.front().contains(QString::fromUtf8("najwyżej 2 znaki „@”")))
        << test.messages.shown.front().toStdString();
    EXPECT_EQ(program.Running().CurrentExerciseName, "tf_F");
    EXPECT_TRUE(shows(0, MarkColumn::True, screen->img_True));
    EXPECT_EQ(screen->lbl_Nagl_1[0]->text(), QStringLiteral("Prawda"));
}

} // namespace

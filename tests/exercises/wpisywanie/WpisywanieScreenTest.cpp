/*
 * Drives the Wpisywanie exercise screen in a test program. The fixture installs one list entry
 * with a descriptor, a three-question .wpi file and a plain background, and starts it. The tests
 * then send real key and mouse events to the screen's boxes (Edit) and answer labels (odp), and
 * read back geometry, text, palette colour, cursor shape and visibility, plus the summary form
 * after a finished check. A last test asks the kind registry to check files on disk without
 * starting anything.
 */
#include "controls/TransparentButton.h"
#include "exercises/KindRegistry.h"
#include "exercises/wpisywanie/FrmCw_Wpisywanie.h"
#include "support/ExerciseStart.h"
#include "support/Refusals.h"
#include "support/TempTree.h"
#include "users/FrmPodsumowanie.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Three questions: one answer, two answers with quotation marks, and one of two lines.
const char* const WpisywanieFile = "Ile pyta\xf1: 3\r\n"
                                   "Szerok: 300\r\n"
                                   "0*1*Jeden pies, a dwa*psy*\r\n"
                                   "0*2*Tytu\xb3 <Pana Tadeusza>*<Pan Tadeusz>*Tadeusz*\r\n"
                                   "1*1*To oko, a te*oczy*\r\n";

// Questions start at the frame corner 30,120, as the expected geometry of the first question label
// shows.
const char* const Descriptor = "Polecenie:20,20,500,MS Sans Serif,10,Wpisz odpowiedzi.\r\n"
                               "Ramka:30,120,500,300\r\n"
                               "Tlo:tlo01\r\n"
                               "Obrazki:   aaa\r\n"
                               "Nieuzywany\r\n"
                               "Dobre rady: 0\r\n"
                               "R: Wpisywanie\r\n";

// A non-blank answer label and the shown solution are drawn in this colour, and the tests compare
// palette colours against it.
const QColor Blue(0, 0, 255);

struct WpisywanieFixture : ::testing::Test {
    TestProgram test;
    Program& program = test.program;
    TCW_WpisywanieForm* screen = nullptr;

    void SetUp() override {
        const TempTree& tree = test.installation.tree();
        tree.write("Zelmora/_Spis.txt", "psy_F =Liczba mnoga=x=(lm)= =2=\r\n");
        tree.write("Zelmora/1_FL/psy_F.fcs", Descriptor);
        tree.write("Zelmora/1_FL/psy_F.wpi", WpisywanieFile);
        WritePlainBackground(tree, "1_FL");
        ASSERT_TRUE(StartFirstEntry(test, QStringLiteral("\\1_FL\\PSY_F.fcs")));
        // The cast takes the form kept under number 4 to be this screen; 4 is the same number the
        // registry test looks up.
        screen = static_cast<TCW_WpisywanieForm*>(program.ExerciseForm(4));
    }

    void TearDown() override { program.EndProgram(); }

    QPlainTextEdit* box(int question) const {
        return screen->Edit[static_cast<std::size_t>(question)];
    }
    QLabel* answer(int question) const { return screen->odp[static_cast<std::size_t>(question)]; }

    // The one visible box, or null.
    QPlainTextEdit* openBox() const {
        // The scan runs in question order and returns the first visible box; the tests expect at
        // most one to be visible.
        for (QPlainTextEdit* edit : screen->Edit) {
            if (edit->isVisible())
                return edit;
        }
        return nullptr;
    }

    // Key by key into the open box, as a pupil's keyboard sends them, then Enter.
    void typeAndEnter(const QString& text) {
        QPlainTextEdit* edit = openBox();
        ASSERT_NE(edit, nullptr);
        // Each character goes as a press and a release carrying text but no key code, so the
        // screen sees a key before the box changes. setPlainText alone would not let the text
        // reach a label.
        for (const QChar character : text) {
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
        // Return then moves to the next question, or closes every box after the last one.
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void answerAll(const QString& first, const QString& second, const QString& third) {
        typeAndEnter(first);
        typeAndEnter(second);
        typeAndEnter(third);
    }
};

TEST_F(WpisywanieFixture, LaysTheQuestionsOutWithTheFirstBoxOpen) {
    // The width is measured with the label's own font, so the check holds whatever font the
    // platform picks.
    const int measured =
        QFontMetrics(screen->lbl[0]->font()).horizontalAdvance(QStringLiteral("Jeden pies, a dwa"));
    // Question 0 has no extra lines, so it is one 17 px line at the frame corner, with the file's
    // width of 300.
    EXPECT_EQ(screen->lbl[0]->geometry(), QRect(30, 120, 300, 17));
    EXPECT_EQ(screen->lbl[1]->text(), QString::fromUtf8("Tytuł „Pana Tadeusza”"));
    // Question 1 and its answer take 17 + 17 + 2 = 36 px, so question 2 starts at 120 + 36 + 36 =
    // 192. Its extra line makes it 34 px tall, and its box follows at 192 + 34 = 226.
    EXPECT_EQ(screen->lbl[2]->geometry(), QRect(30, 192, 300, 34));
    EXPECT_EQ(box(2)->geometry(), QRect(30, 226, screen->Edit[0]->width(), 34));
    // This is "at least", not equal, because all boxes share one width: the widest that any
    // question needs.
    EXPECT_GE(box(0)->width(), measured + measured / 3);
    EXPECT_EQ(answer(0)->geometry(), box(0)->geometry());
    EXPECT_EQ(openBox(), box(0));
    EXPECT_TRUE(answer(2)->isVisible());
    // Label slots beyond the file's three questions stay hidden.
    EXPECT_FALSE(screen->lbl[3]->isVisible());
    EXPECT_EQ(answer(0)->cursor().shape(), Qt::PointingHandCursor);
}

// Every row starts the exercise anew, answers all three questions and checks once.
TEST_F(WpisywanieFixture, JudgesTypedAnswersLikeATeacher) {
    // The row " p sy. " passes, which shows a blank inside a word is ignored too. "\"Pan Tadeusz"
    // fails because the unclosed quote still turns into "<" with no ">", so it cannot match "<Pan
    // Tadeusz>".
    const struct {
        const char* name;
        QString first;
        QString second;
        bool solved;
    } cases[] = {
        {"exact", QStringLiteral("psy"), QStringLiteral("Tadeusz"), true},
        {"letter case", QStringLiteral("PSY"), QStringLiteral("tadeusz"), true},
        {"trailing full stop and blanks", QStringLiteral(" p sy. "), QStringLiteral("Tadeusz"),
         true},
        {"quotation marks typed as double quotes", QStringLiteral("psy"),
         QStringLiteral("\"Pan Tadeusz\""), true},
        {"quotation marks left open", QStringLiteral("psy"), QStringLiteral("\"Pan Tadeusz"),
         false},
        {"another word", QStringLiteral("psa"), QStringLiteral("Tadeusz"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting the same entry again resets the screen, so each row begins with the first box
        // open and ends with Attempts at 1.
        ASSERT_TRUE(program.StartExercise(QStringLiteral("\\1_FL\\PSY_F.fcs")));
        answerAll(c.first, c.second, QStringLiteral("oczy"));
        screen->btn_sprawdzClick();
        EXPECT_EQ(screen->Finished, c.solved);
        EXPECT_EQ(screen->Attempts, 1);
        if (c.solved) {
            EXPECT_EQ(openBox(), nullptr);
            EXPECT_EQ(answer(0)->cursor().shape(), Qt::ArrowCursor);
            // Tag 0 is what a check solved on the first attempt leaves on the summary; the summary
            // is closed before the next row starts again.
            EXPECT_EQ(program.PodsumowanieForm().Tag, 0);
            program.PodsumowanieForm().close();
        }
    }
}

TEST_F(WpisywanieFixture, EnterOnTheLastQuestionClosesEveryBoxAndAClickReopensOne) {
    // The second answer is left blank by Enter alone and the third is wrong, but nothing is
    // checked in this test.
    answerAll(QStringLiteral("<b>psy</b>"), QString(), QString::fromUtf8("oczęta"));
    // Shown as typed, not as markup.
    EXPECT_EQ(answer(0)->textFormat(), Qt::PlainText);
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_EQ(screen->Exercise()->Current(), 0);
    EXPECT_EQ(answer(2)->text(), QString::fromUtf8("oczęta"));
    EXPECT_EQ(answer(2)->palette().color(QPalette::WindowText), Blue);
    EXPECT_NE(answer(1)->palette().color(QPalette::WindowText), Blue);

    QTest::mouseClick(answer(2), Qt::LeftButton);
    ASSERT_EQ(openBox(), box(2));
    EXPECT_EQ(box(2)->toPlainText(), QString::fromUtf8("oczęta"));
    // Up and Down move round the questions without losing what is typed.
    QTest::keyClick(box(2), Qt::Key_Down);
    EXPECT_EQ(openBox(), box(0));
    EXPECT_EQ(box(0)->toPlainText(), QStringLiteral("<b>psy</b>"));
    QTest::keyClick(box(0), Qt::Key_Up);
    EXPECT_EQ(openBox(), box(2));
}

TEST_F(WpisywanieFixture, BeforeAnyKeyAClickCopiesNothingFromTheBox) {
    box(0)->setPlainText(QStringLiteral("psy")); // not typed: no key reached the screen
    QTest::mouseClick(answer(1), Qt::LeftButton);
    EXPECT_EQ(openBox(), box(1));
    EXPECT_EQ(answer(0)->text(), QString());
    typeAndEnter(QStringLiteral("Tadeusz"));
    EXPECT_EQ(answer(1)->text(), QStringLiteral("Tadeusz"));
}

TEST_F(WpisywanieFixture, AFailedCheckEmptiesAnswersThatAreNotExact) {
    // "Tadeusz" equals question 1's second listed answer exactly, so it survives the failed check.
    // "PSY" is right only loosely, so it is emptied along with the wrong "oka".
    answerAll(QStringLiteral("PSY"), QStringLiteral("Tadeusz"), QStringLiteral("oka"));
    screen->btn_sprawdzClick();
    EXPECT_FALSE(screen->Finished);
    const struct {
        int question;
        QString left;
    } expected[] = {{0, QString()}, {1, QStringLiteral("Tadeusz")}, {2, QString()}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.question);
        EXPECT_EQ(box(e.question)->toPlainText(), e.left);
        EXPECT_EQ(answer(e.question)->text(), e.left);
    }
}

TEST_F(WpisywanieFixture, ThreeWrongChecksGiveUpAndTheSolutionIsWrittenInBlue) {
    answerAll(QStringLiteral("psy"), QStringLiteral("Pan"), QStringLiteral("oka"));
    // The third failed check ends the exercise; Attempts then reads 4, and the summary carries the
    // same 4 in Tag.
    for (int check = 0; check < 3; ++check)
        screen->btn_sprawdzClick();
    EXPECT_TRUE(screen->Finished);
    EXPECT_EQ(screen->Attempts, 4);
    EXPECT_EQ(openBox(), nullptr);
    EXPECT_FALSE(screen->btn_sprawdz->isVisible());
    EXPECT_EQ(answer(1)->cursor().shape(), Qt::ArrowCursor);
    TPodsumowanieForm& summary = program.PodsumowanieForm();
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(summary.Tag, 4);

    // The solution appears only after the summary's OK: each question's first answer, with its <
    // and > shown as „ and ”.
    QTest::mouseClick(summary.btn_OK_True, Qt::LeftButton);
    const QString solution[] = {QStringLiteral("psy"), QString::fromUtf8("„Pan Tadeusz”"),
                                QStringLiteral("oczy")};
    for (int question = 0; question < 3; ++question) {
        SCOPED_TRACE(question);
        EXPECT_EQ(answer(question)->text(), solution[question]);
        EXPECT_EQ(answer(question)->palette().color(QPalette::WindowText), Blue);
    }
    // Finished: clicks and keys change nothing any more.
    QTest::mouseClick(answer(0), Qt::LeftButton);
    EXPECT_EQ(openBox(), nullptr);
}

TEST_F(WpisywanieFixture, QuestionsThatDoNotFitTheScreenAreRefusedWithAMessage) {
    // There are four questions of two extra lines each, and every one takes 51 + 51 + 2 = 104 px.
    std::string tall = "Ile pyta\xf1: 4\r\nSzerok: 300\r\n";
    for (int k = 0; k < 4; ++k)
        tall += "2*1*Pytanie*odpowied\x9f*\r\n";
    test.installation.tree().write("Zelmora/1_FL/duzo_F.fcs", Descriptor);
    test.installation.tree().write("Zelmora/1_FL/duzo_F.wpi", tall);
    // An answer is typed first so the test can see that the running exercise is left as it was
    // after the refusal.
    typeAndEnter(QStringLiteral("psy"));
    // The list is cleared so that only the refusal's message is counted.
    test.messages.shown.clear();
    EXPECT_FALSE(program.StartExercise(QStringLiteral("\\1_FL\\duzo_F.fcs")));
    ASSERT_EQ(test.messages.shown.size(), 1) << test.messages.shown.join('\n').toStdString();
    const QString shown = test.messages.shown.front();
    // 120 + 3 × 104 leaves the fourth question's answer line ending at 534.
    EXPECT_TRUE(shown.contains(QStringLiteral("duzo_F.wpi"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("(wiersz 6)"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("pytanie nr 4 nie mieści się na ekranie 640×480")))
        << shown.toStdString();
    EXPECT_EQ(answer(0)->text(), QStringLiteral("psy"));
    EXPECT_EQ(program.Running().CurrentExerciseName, "PSY_F");
}

} // namespace

namespace {

// What the content checker hears from the kind: a question no answer can satisfy is a warning,
// questions that would run off the screen (measured from the descriptor's work area) an error.
TEST(WpisywanieCheck, WarnsOfUnanswerableQuestionsAndRefusesOnesOffTheScreen) {
    // CheckFile reads files from this tree directly; no program is started.
    TempTree tree;
    tree.write("1_FL/wp_F.fcs", Descriptor);
    tree.write("1_FL/wp_F.wpi", "Ile pyta\xf1: 2\r\nSzerok: 300\r\n0*1*P*a*\r\n0*0*Bez*\r\n");
    tree.write("1_FL/tall_F.fcs", Descriptor);
    std::string tall = "Ile pyta\xf1: 4\r\nSzerok: 300\r\n";
    for (int k = 0; k < 4; ++k)
        tall += "2*1*P*a*\r\n";
    tree.write("1_FL/tall_F.wpi", tall);
    const KindRegistration* registration = RegistrationOf(4);
    ASSERT_NE(registration, nullptr);
    const auto path = [&](const char* name) {
        return QString::fromStdString((tree.path() / "1_FL" / name).string());
    };

    const std::vector<ExerciseFileWarning> warnings = registration->CheckFile(path("wp_F.wpi"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings.front().Line, 4);
    EXPECT_NE(warnings.front().Message.find("(cyfra 0)"), std::string::npos);
    ExpectRefusal([&] { registration->CheckFile(path("tall_F.wpi")); },
                  path("tall_F.wpi").toStdString(), 6, "nie mieści się na ekranie 640×480");
}

} // namespace

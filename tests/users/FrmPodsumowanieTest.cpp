/*
 * Shows the exercise summary over the program's background screen and checks its texts, size and
 * colours, then every way it can be closed. On closing, the summary hands its Tag to the solution
 * display as the kind of answers to offer, and a Tag of 0 offers none. RecordingSolutions captures
 * those requests and whether the summary was still visible at each one. Each case uses a fresh
 * program and a second visible window to turn to.
 */
#include "users/FrmPodsumowanie.h"
#include "controls/TransparentButton.h"
#include "shell/FrmPodklad.h"
#include "support/RecordingSolutions.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

TEST(FrmPodsumowanie, ShowsTheResultOverItsBackground) {
    TestProgram test;
    ASSERT_TRUE(test.CreateAndStart());
    TPodsumowanieForm summary(test.program.Kit(), test.program, &test.program.PodkladForm());
    summary.ShowResult(62, "Odmiana przymiotnika");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&summary));
    EXPECT_EQ(summary.size(), QSize(444, 156));
    EXPECT_EQ(summary.Label2->text(), QStringLiteral("Statystyka"));
    EXPECT_EQ(summary.lbl_Procenty->text(), QStringLiteral("Poprawność rozwiązania: 62 %"));
    EXPECT_EQ(summary.lbl_Cwiczenie->text(), QStringLiteral("Ćwiczenie: Odmiana przymiotnika"));
    EXPECT_EQ(summary.btn_OK_True->toolTip(), QStringLiteral("O.K."));
    // The pixel near the bottom-left corner must be the form's background colour and not a label.
    EXPECT_EQ(summary.grab().toImage().pixel(5, 150), qRgb(230, 250, 210));
    EXPECT_TRUE(test.messages.shown.isEmpty());
}

TEST(FrmPodsumowanie, EveryWayOfClosingOffersTheAnswersOfAGivenUpExercise) {
    using Close = std::function<void(TPodsumowanieForm&, QWidget & other)>;
    const Close okButton = [](TPodsumowanieForm& summary, QWidget&) {
        QTest::mouseClick(summary.btn_OK_True, Qt::LeftButton);
    };
    const Close escape = [](TPodsumowanieForm& summary, QWidget&) {
        QTest::keyClick(&summary, Qt::Key_Escape);
    };
    // Activates the summary and then another window, and waits until losing focus has hidden it.
    const Close turnAway = [](TPodsumowanieForm& summary, QWidget& other) {
        summary.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&summary));
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&summary] { return !summary.isVisible(); }));
    };
    const struct {
        const char* name;
        Close close;
        int tag;
        std::vector<int> solutions;
    } cases[] = {
        {"O.K. after a given-up exercise", okButton, 7, {7}},
        {"O.K. after a solved one", okButton, 0, {}},
        {"Escape", escape, 19, {19}},
        {"turning to another window", turnAway, 12, {12}},
        {"turning away after a solved one", turnAway, 0, {}},
    };
    for (const auto& c : cases) {
        TestProgram test;
        ASSERT_TRUE(test.CreateAndStart());
        TPodsumowanieForm summary(test.program.Kit(), test.program, &test.program.PodkladForm());
        // Wired in as the program's solution display, so every request the summary makes is
        // recorded.
        RecordingSolutions solutions(summary);
        test.program.SetSolutionDisplay(&solutions);
        QWidget other;
        other.show();
        summary.Tag = c.tag;
        summary.ShowResult(50, "Test");
        c.close(summary, other);
        EXPECT_FALSE(summary.isVisible()) << c.name;
        EXPECT_EQ(solutions.kinds, c.solutions) << c.name;
        // False shows the summary is already hidden when the answers are asked for.
        EXPECT_FALSE(solutions.panelVisibleAtRequest) << c.name;
        // Nothing later, such as the window system's own activation news, asks again.
        QApplication::processEvents();
        EXPECT_EQ(solutions.kinds, c.solutions) << c.name;
    }
}

} // namespace

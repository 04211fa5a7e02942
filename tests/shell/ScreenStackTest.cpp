#include "shell/ScreenStack.h"
#include "shell/FrmPodklad.h"
#include "shell/Screen.h"
#include "support/TestKit.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A screen that counts the presses it gets and notes when it becomes active or stops being so.
class CountingScreen : public Screen {
public:
    CountingScreen(const ScreenKit& kit, QSize size, QWidget* stage,
                   QuitRule rule = QuitRule::CloseScreen)
        : Screen(kit, size, rule, stage) {}

    int presses = 0;
    std::vector<bool> activations;

    void ActiveChanged(bool active) override { activations.push_back(active); }

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

struct StageFixture : ::testing::Test {
    TestKit test;
    TPodkladForm stage{test};
    CountingScreen room{test.kit, QSize(640, 480), &stage, QuitRule::AskToQuit};
    CountingScreen chooser{test.kit, QSize(555, 300), &stage};
    CountingScreen exercise{test.kit, QSize(640, 480), &stage};

    void SetUp() override {
        stage.resize(800, 600);
        stage.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
    }

    // A click at a point of the stage, delivered to whatever widget lies there.
    void ClickStage(QPoint point) {
        QWidget* target = stage.childAt(point);
        if (!target)
            target = &stage;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&stage, point));
    }
};

TEST_F(StageFixture, ScreensStandInTheMiddleOfTheStage) {
    room.show();
    chooser.show();
    EXPECT_EQ(room.geometry(), QRect(80, 60, 640, 480));
    EXPECT_EQ(chooser.geometry(), QRect(122, 150, 555, 300));
    stage.resize(1000, 700);
    EXPECT_EQ(room.geometry(), QRect(180, 110, 640, 480));
}

TEST_F(StageFixture, AModalScreenTakesAllInputUntilItClosesAndItsCallerWaits) {
    room.show();
    bool checked = false;
    QTimer::singleShot(0, &chooser, [&] {
        // Below the modal chooser: the room is deaf, and so is the black stage around it.
        ClickStage(QPoint(90, 70));
        ClickStage(QPoint(5, 5));
        EXPECT_EQ(room.presses, 0);
        EXPECT_EQ(stage.Screens().Top(), &chooser);
        ClickStage(QPoint(400, 300));
        EXPECT_EQ(chooser.presses, 1);
        // The exercise the chooser starts lies above it and takes input.
        exercise.show();
        ClickStage(QPoint(400, 300));
        EXPECT_EQ(exercise.presses, 1);
        EXPECT_EQ(chooser.presses, 1);
        EXPECT_TRUE(chooser.isVisible()) << "the caller is still waiting";
        exercise.close();
        checked = true;
        chooser.close();
    });
    chooser.ShowModal();

    EXPECT_TRUE(checked);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_FALSE(chooser.IsModal());
    ClickStage(QPoint(400, 300));
    EXPECT_EQ(room.presses, 1);
}

TEST_F(StageFixture, NoClickPutsAScreenBehindAnother) {
    room.show();
    exercise.show();
    chooser.show();
    const std::vector<Screen*> order{&room, &exercise, &chooser};
    // On the chooser, on the exercise around it, on the black stage, twice each.
    for (const QPoint point : {QPoint(400, 300), QPoint(90, 70), QPoint(5, 5)}) {
        ClickStage(point);
        QTest::mouseDClick(stage.childAt(point) ? stage.childAt(point) : &stage, Qt::LeftButton);
    }
    EXPECT_EQ(stage.Screens().Screens(), order);
    EXPECT_EQ(stage.childAt(QPoint(400, 300)), &chooser);
}

TEST_F(StageFixture, TheShownOrClickedScreenIsTheActiveOne) {
    exercise.show();
    chooser.show();
    EXPECT_EQ(exercise.activations, (std::vector<bool>{true, false}));
    EXPECT_TRUE(chooser.IsActiveScreen());

    ClickStage(QPoint(90, 70)); // the exercise, around the modeless chooser
    EXPECT_TRUE(exercise.IsActiveScreen());
    EXPECT_EQ(chooser.activations, (std::vector<bool>{true, false}));
    EXPECT_EQ(stage.Screens().Top(), &chooser) << "activation does not reorder";

    chooser.hide();
    exercise.hide();
    EXPECT_EQ(exercise.activations, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(stage.Screens().Active(), nullptr);
}

TEST_F(StageFixture, TabMovesTheFocusWithinTheActiveScreenOnly) {
    auto* roomEdit = new QLineEdit(&room);
    auto* first = new QLineEdit(&chooser);
    auto* second = new QLineEdit(&chooser);
    second->move(0, 40);
    room.show();
    roomEdit->setFocus();
    chooser.show();
    first->setFocus();
    for (int press = 0; press < 4; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(chooser.isAncestorOf(QApplication::focusWidget()));
    }
    chooser.hide();
    EXPECT_EQ(QApplication::focusWidget(), roomEdit) << "the focus returns where it was";
}

TEST_F(StageFixture, TheWindowSystemsCloseRequestIsTheAltF4OfTheScreenOnTop) {
    room.show();
    chooser.show();
    QCloseEvent request;
    QCoreApplication::sendEvent(stage.windowHandle(), &request);
    EXPECT_FALSE(chooser.isVisible()) << "a screen that closes like any window closes";
    EXPECT_TRUE(room.isVisible());
    EXPECT_EQ(test.quitQuestions, 0);

    // The room below asks first, and stays.
    QCoreApplication::sendEvent(stage.windowHandle(), &request);
    EXPECT_EQ(test.quitQuestions, 1);
    EXPECT_TRUE(room.isVisible());
    EXPECT_TRUE(stage.isVisible());
    EXPECT_EQ(test.endings, 0);

    // With no screen up, the window system's close ends the program at once.
    room.hide();
    QCoreApplication::sendEvent(stage.windowHandle(), &request);
    EXPECT_EQ(test.endings, 1);
}

} // namespace

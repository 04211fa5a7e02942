#include "app/Program.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseScreen.h"
#include "navigation/ExerciseFolders.h"
#include "navigation/Launcher.h"
#include "platform/DisplayScale.h"
#include "shell/FrmPodklad.h"
#include "support/DemoProgram.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

constexpr int Factor = 2;

// A stage drawn twice as large as its pixels, as on a 1920×1080 display.
struct ScaledStage : ::testing::Test {
    static void SetUpTestSuite() {
        qputenv("ZELMORA_SCALE", QByteArray::number(Factor));
        ASSERT_EQ(ScaleToDisplay(), Factor);
    }

    DemoProgram demo;
    Program& program = demo.program;
    ExerciseScreen* exercise = nullptr;

    void SetUp() override {
        ASSERT_TRUE(demo.Start()) << demo.Messages();
        // The offscreen display is small; the stage gets room for a whole screen and more.
        program.PodkladForm().setWindowState(Qt::WindowNoState);
        program.PodkladForm().resize(700, 500);
        for (int entry = 1; entry <= program.Catalogue().Count() && !exercise; ++entry) {
            const std::string& name = program.Catalogue().Entry(entry).EntryName;
            if (const auto folder = ExerciseChooserFolder(name);
                folder && program.ExerciseLauncher().StartFromChooser(entry, *folder))
                exercise = program.ActiveExerciseForm();
        }
        ASSERT_NE(exercise, nullptr) << demo.Messages();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.PodkladForm()));
    }
    void TearDown() override { program.EndProgram(); }

    // A press and release at a point of the display, in the display's own pixels.
    void ClickDisplay(QPoint devicePoint) {
        QWindow* window = program.PodkladForm().windowHandle();
        const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
                window, QPointF(devicePoint),
                window->mapToGlobal(QPointF(devicePoint) / Factor) * Factor, buttons,
                Qt::LeftButton, type);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
};

TEST_F(ScaledStage, AClickAtTheCheckButtonsStagePixelHitsIt) {
    // The screen stands at (30, 10) of the 700×500 stage; the button's corner at (573, 220).
    ASSERT_EQ(exercise->pos(), QPoint(30, 10));
    ASSERT_EQ(exercise->btn_sprawdz->geometry().topLeft(), QPoint(573, 220));
    ClickDisplay(Factor * QPoint(30 + 573 + 2, 10 + 220 + 2));
    EXPECT_EQ(exercise->Attempts, 1);
}

TEST_F(ScaledStage, PicturesAreScaledSharplyAndTheWindowFillsTheDisplayPixels) {
    QImage stripes(640, 480, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(200, 0, 0));
    }
    exercise->SetBackgroundImage(stripes);
    const QImage shown = exercise->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(640, 480) * Factor);
    // Each picture pixel is a 2×2 block of its own colour, never a blend of two neighbours.
    const int y = 2 * Factor * 4;
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(QColor(shown.pixel(x, y)), QColor(stripes.pixel(x / Factor, y / Factor))) << x;
}

} // namespace

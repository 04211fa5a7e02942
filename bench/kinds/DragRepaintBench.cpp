/*
 * Measures drag repainting and whole-screen opening for exercise screens. DragRepaintRepeatedly
 * shows the screen, then sends a press, one move per path point and a release straight to the
 * label, running the event loop after each so posted repaints happen while RepaintCounter, an
 * event filter on the screen, adds up the painted area. OpenWholeScreenRepeatedly reopens an
 * exercise and renders the whole screen each iteration.
 */
#include "DragRepaint.h"

#include "OpenExercise.h"
#include "exercises/ExerciseScreen.h"

#include "exercises/dragging/DraggedLabel.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>

namespace {

// Adds up the area of every region the screen is asked to repaint.
class RepaintCounter final : public QObject {
public:
    explicit RepaintCounter(QWidget& screen)
        : m_screen(screen) {
        screen.installEventFilter(this);
    }
    ~RepaintCounter() override { m_screen.removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_screen && event->type() == QEvent::Paint) {
            // The rectangles of a QRegion do not overlap, so their areas add up to the region's
            // area; only paint events of the screen widget itself reach this filter, not those of
            // its children.
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<double>(rect.width()) * rect.height();
            ++paints;
        }
        // Returning false lets the paint go on to the screen.
        return false;
    }

    double pixels = 0;
    int paints = 0;

private:
    QWidget& m_screen;
};

void Send(DraggedLabel& label, QEvent::Type type, QPoint onScreen, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    // Turns a point in the coordinates of the label's parent into label-local ones; the event
    // carries those together with the global position.
    const QPoint local = onScreen - label.pos();
    QMouseEvent event(type, QPointF(local), QPointF(label.mapToGlobal(local)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&label, &event);
}

} // namespace

void DragRepaintRepeatedly(benchmark::State& state, QWidget& screen, DraggedLabel& label,
                           const std::vector<QPoint>& path) {
    screen.show();
    QApplication::processEvents();
    // Made after the first processEvents, so the initial paint of the newly shown screen is not
    // counted.
    RepaintCounter counter(screen);
    double moves = 0;
    for (auto _ : state) {
        Send(label, QEvent::MouseButtonPress, label.geometry().center(), Qt::LeftButton,
             Qt::LeftButton);
        for (const QPoint& point : path) {
            Send(label, QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
            QApplication::processEvents();
            ++moves;
        }
        Send(label, QEvent::MouseButtonRelease, path.back(), Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(static_cast<int64_t>(moves));
    const double screenPixels = static_cast<double>(screen.width()) * screen.height();
    // Averages over every move of every iteration: 4 000 000 pixels over 400 moves is 10 000 per
    // move, which on a 500 × 400 screen is 5 per cent.
    state.counters["repainted_px_per_move"] = counter.pixels / moves;
    state.counters["screen_px"] = screenPixels;
    state.counters["share_of_screen_pct"] = 100.0 * counter.pixels / moves / screenPixels;
    state.counters["paints_per_move"] = counter.paints / moves;
    screen.hide();
}

void OpenWholeScreenRepeatedly(benchmark::State& state, int kindNumber,
                               const std::string& cp1250File) {
    LoneExercise lone(kindNumber, cp1250File);
    ExerciseScreen& screen = lone.Screen();
    QImage frame(screen.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        lone.Open();
        screen.render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

std::vector<QPoint> StraightPath(QPoint from, QPoint to, int moves) {
    std::vector<QPoint> path;
    for (int step = 1; step <= moves; ++step)
        path.push_back(from + (to - from) * step / moves);
    return path;
}

#include "ShowModal.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

// Ends the loop when the screen is hidden, however that happens (closed, Escape, the program
// ending and hiding every window).
class HideWatch : public QObject {
public:
    HideWatch(QWidget& screen, QEventLoop& loop)
        : m_loop(loop) {
        screen.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            m_loop.quit();
        return false;
    }

private:
    QEventLoop& m_loop;
};

// Whether `window` holds the screen, as the backdrop holds every screen: disabling it would
// disable the screen too.
bool Holds(const QWidget* window, const QWidget& screen) {
    for (const QWidget* parent = screen.parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent == window)
            return true;
    }
    return false;
}

} // namespace

void ShowModal(QWidget& screen) {
    std::vector<QPointer<QWidget>> disabled;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &screen || !window->isVisible() || !window->isEnabled() ||
            Holds(window, screen))
            continue;
        window->setEnabled(false);
        disabled.emplace_back(window);
    }

    QEventLoop loop;
    const HideWatch watch(screen, loop);
    screen.show();
    if (screen.isVisible())
        loop.exec(QEventLoop::DialogExec);

    for (const QPointer<QWidget>& window : disabled) {
        if (window)
            window->setEnabled(true);
    }
}

#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Runs an action once the screen is up, from the event loop that shows it: for screens that
// come up some time after the call that asks for them, as a narrator does.
class WhenShown : public QObject {
public:
    WhenShown(QWidget& screen, std::function<void()> action)
        : m_action(std::move(action)) {
        screen.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && m_action)
            QTimer::singleShot(0, watched, std::exchange(m_action, nullptr));
        return false;
    }

private:
    std::function<void()> m_action;
};

/*
 * Keeps the program's own order of screens in one window and gates their input. Screens report
 * themselves through Shown and Hidden; the last one shown sits at the back of the vector and on
 * top. An application-wide event filter drops input for screens below a modal one and for the bare
 * stage, and a press on a screen that takes input makes it active. Activate tells the old and new
 * screens only while the window itself is active, and it puts focus back inside.
 */
#include "ScreenStack.h"

#include "Screen.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

// Paint, show, focus and leave events are not listed, so screens below a modal one still draw and
// update.
bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Only these make a screen active; moving the mouse over a screen or typing does not.
bool IsPress(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::TouchBegin || type == QEvent::TabletPress;
}

} // namespace

ScreenStack::ScreenStack(QWidget& stage)
    : QObject(&stage)
    , m_stage(stage) {
    // Installed on the whole application, since input goes to the widget under the mouse or in
    // focus, not to the stage.
    qApp->installEventFilter(this);
}

ScreenStack::~ScreenStack() {
    qApp->removeEventFilter(this);
}

ScreenStack* ScreenStack::Of(const QWidget* stage) {
    return stage ? stage->findChild<ScreenStack*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ScreenStack::Shown(Screen& screen) {
    // Erased before the push, so a screen shown again moves to the top without a duplicate entry.
    std::erase(m_screens, &screen);
    m_screens.push_back(&screen);
    screen.raise();
    Activate(&screen);
}

void ScreenStack::Hidden(Screen& screen) {
    const bool wasActive = m_active == &screen;
    std::erase(m_screens, &screen);
    if (wasActive) {
        m_active = nullptr;
        // Told only while the window is active; otherwise WindowActivationChanged has already told
        // it so.
        if (m_windowActive)
            screen.ActiveChanged(false);
        Activate(Top());
    }
}

void ScreenStack::BringToTop(Screen& screen) {
    if (std::find(m_screens.begin(), m_screens.end(), &screen) == m_screens.end())
        return;
    Shown(screen);
}

bool ScreenStack::TakesInput(const Screen& screen) const {
    // Walks from the top down, and a modal screen blocks only those below it. For the stack [A, B
    // modal, C], C and B take input and A does not.
    for (auto above = m_screens.rbegin(); above != m_screens.rend(); ++above) {
        if (*above == &screen)
            return true;
        if ((*above)->IsModal())
            return false;
    }
    return false;
}

void ScreenStack::Activate(Screen* screen) {
    if (screen == m_active) {
        if (screen)
            RestoreFocus(*screen);
        return;
    }
    Screen* previous = m_active;
    m_active = screen;
    if (previous && m_windowActive)
        previous->ActiveChanged(false);
    // The screen told first may close itself; only one still active is told it became so.
    if (m_active == screen && screen) {
        RestoreFocus(*screen);
        if (m_windowActive)
            screen->ActiveChanged(true);
    }
}

void ScreenStack::WindowActivationChanged(bool active) {
    if (active == m_windowActive)
        return;
    m_windowActive = active;
    if (m_active)
        m_active->ActiveChanged(active);
}

void ScreenStack::RestoreFocus(Screen& screen) {
    QWidget* focus = QApplication::focusWidget();
    // Focus already inside the screen is left alone, so a click's own focus change is kept.
    if (focus && (focus == &screen || screen.isAncestorOf(focus)))
        return;
    // A screen remembers the widget of its own that had the focus last.
    QWidget* last = screen.focusWidget();
    if (last && last != &screen && screen.isAncestorOf(last) && last->isVisible() &&
        last->isEnabled())
        last->setFocus(Qt::OtherFocusReason);
    else
        screen.setFocus(Qt::OtherFocusReason);
}

Screen* ScreenStack::ScreenOf(QWidget* widget) const {
    for (; widget && widget != &m_stage; widget = widget->parentWidget()) {
        // Climbs to the widget whose parent is the stage; qobject_cast gives null when that child
        // is not a Screen.
        if (widget->parentWidget() == &m_stage)
            return qobject_cast<Screen*>(widget);
    }
    return nullptr;
}

void ScreenStack::MoveFocus(bool next) {
    if (!m_active)
        return;
    QWidget* start = QApplication::focusWidget();
    if (!start || !m_active->isAncestorOf(start))
        start = m_active;
    QWidget* candidate = start;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (m_active->isAncestorOf(candidate) && candidate->isVisible() && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    } while (candidate != start);
}

bool ScreenStack::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType() || !IsInput(event->type()))
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != &m_stage)
        return false;
    Screen* screen = ScreenOf(widget);
    if (!screen) {
        // The black stage around the screens: nothing there to press or type into, but keys
        // go up to it from the screens' own widgets.
        return event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease &&
               event->type() != QEvent::ShortcutOverride && widget == &m_stage;
    }
    if (!TakesInput(*screen)) {
        // A key pressed at a blocked screen pulls the focus back to the active screen, so the next
        // key goes there.
        if (event->type() == QEvent::KeyPress && m_active)
            RestoreFocus(*m_active);
        return true;
    }
    if (IsPress(event->type()) && screen != m_active)
        Activate(screen);
    return false;
}

/*
 * The full-screen black window owns the ScreenStack and passes window-level events to it. Close
 * requests from the window system and stray Alt+F4 presses go to the top screen's RequestQuit.
 * Resizes recentre each direct child Screen, and activation changes and Tab focus moves are handed
 * to the stack.
 */
#include "FrmPodklad.h"

#include "QuitControl.h"
#include "Screen.h"
#include "ScreenStack.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

TPodkladForm::TPodkladForm(QuitControl& quit)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_quit(quit)
    , m_screens(new ScreenStack(*this)) {
    setWindowTitle(QStringLiteral("Zelmora"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
}

void TPodkladForm::ShowFullScreen() {
    // Window managers that ignore the full-screen request still get the display's size.
    if (const QScreen* display = QGuiApplication::primaryScreen())
        setGeometry(display->geometry());
    showFullScreen();
}

void TPodkladForm::closeEvent(QCloseEvent* event) {
    // Closes the program makes itself go through normally; only spontaneous ones from the window
    // system are turned into a quit request.
    if (!event->spontaneous()) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    if (Screen* top = m_screens->Top())
        top->RequestQuit();
    else
        m_quit.EndProgram();
}

void TPodkladForm::keyPressEvent(QKeyEvent* event) {
    // Keys that no screen took, such as Alt+F4 while no screen holds the focus.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        if (Screen* top = m_screens->Top())
            top->RequestQuit();
        // With no screen up, Alt+F4 is swallowed here, whereas a window-system close with no
        // screen ends the program.
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPodkladForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (Screen* screen : findChildren<Screen*>(QString(), Qt::FindDirectChildrenOnly))
        screen->Centre();
}

void TPodkladForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange)
        m_screens->WindowActivationChanged(isActiveWindow());
    QWidget::changeEvent(event);
}

bool TPodkladForm::focusNextPrevChild(bool next) {
    m_screens->MoveFocus(next);
    // Returning true tells Qt the move was handled, so its own Tab chain across the window's
    // widgets is not used.
    return true;
}

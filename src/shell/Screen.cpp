/*
 * Base of every screen: fixed size, hidden until shown, centred on each show, and painted black
 * under its background. Shows and hides are reported to the stage's ScreenStack, which orders the
 * screens and filters their input. ShowModal waits in a nested loop for the hidden signal. Alt+F4
 * goes through the quit rule, while Escape and Enter do what the screen has set.
 */
#include "Screen.h"

#include "ProgramPaths.h"
#include "QuitControl.h"
#include "ScreenKit.h"
#include "ScreenStack.h"
#include "platform/Pictures.h"
#include "platform/UserMessages.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>

Screen::Screen(const ScreenKit& kit, QSize size, QuitRule quitRule, QWidget* stage)
    : QWidget(stage)
    , m_kit(kit)
    , m_quitRule(quitRule)
    , m_stack(ScreenStack::Of(stage)) {
    setFixedSize(size);
    // Screens come up only when shown, never with the stage.
    hide();
}

const ProgramPaths& Screen::Paths() const {
    return m_kit.paths;
}

SharedServices& Screen::Services() const {
    return m_kit.services;
}

TMyImageList* Screen::Icons() const {
    return &m_kit.icons;
}

void Screen::LoadBackground(const QString& path) {
    m_background = LoadPicture(path);
    if (m_background.isNull())
        m_kit.paths.Messages().showMessage(
            QStringLiteral("Nie można wczytać obrazka „%1”.").arg(path));
    update();
}

void Screen::SetBackgroundImage(const QImage& picture) {
    m_background = picture;
    update();
}

void Screen::ClearBackground() {
    m_background = QImage();
}

void Screen::ShowModal() {
    const bool wasModal = m_modal;
    // Set before show(), so the stack, told from showEvent, already finds this screen modal and
    // blocks the screens below; restored afterwards.
    m_modal = true;
    QEventLoop loop;
    const QMetaObject::Connection quit = connect(this, &Screen::hidden, &loop, &QEventLoop::quit);
    show();
    // If the screen is already hidden again, its hidden signal has passed and the loop would never
    // end.
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
    disconnect(quit);
    m_modal = wasModal;
}

void Screen::BringToFront() {
    if (!isVisible())
        show();
    else if (m_stack)
        m_stack->BringToTop(*this);
}

bool Screen::IsActiveScreen() const {
    return m_stack ? m_stack->Active() == this : isVisible() && isActiveWindow();
}

void Screen::RequestQuit() {
    if (ApplyQuitRule())
        close();
}

void Screen::ActiveChanged(bool) {}

void Screen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_background.isNull())
        painter.drawImage(QPoint(0, 0), m_background);
}

void Screen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        RequestQuit();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_escapeCloses) {
        close();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier is ignored so the number pad's Enter counts; any other modifier leaves
    // the key to QWidget.
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier) && m_enterAction) {
        m_enterAction();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Screen::showEvent(QShowEvent* event) {
    Centre();
    QWidget::showEvent(event);
    // Shows that come from the window system are not reported, so they do not reorder the stack.
    if (m_stack && !event->spontaneous())
        m_stack->Shown(*this);
}

void Screen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Likewise, a hide from the window system neither pops the screen nor ends ShowModal's loop.
    if (event->spontaneous())
        return;
    if (m_stack)
        m_stack->Hidden(*this);
    Q_EMIT hidden();
}

void Screen::Centre() {
    // Integer halving: a 399-wide screen on an 800-wide stage stands at x 200.
    if (const QWidget* stage = parentWidget())
        move((stage->width() - width()) / 2, (stage->height() - height()) / 2);
}

bool Screen::ApplyQuitRule() {
    switch (m_quitRule) {
    case QuitRule::AskToQuit:
        m_kit.quit.ConfirmQuit();
        return false;
    case QuitRule::EndAtOnce:
        m_kit.quit.EndProgram();
        return false;
    case QuitRule::CloseScreen:
        return true;
    }
    return false;
}

#include "Screen.h"

#include "app/Program.h"
#include "platform/Pictures.h"
#include "platform/UserMessages.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

Screen::Screen(Program& program, QSize size, QuitRule quitRule, QWidget* backdrop)
    : QDialog(backdrop, Qt::Window | Qt::FramelessWindowHint)
    , m_program(program)
    , m_quitRule(quitRule) {
    setFixedSize(size);
    setWindowTitle(QStringLiteral("Zelmora"));
}

void Screen::LoadBackground(const QString& path) {
    m_background = LoadPicture(path);
    if (m_background.isNull())
        m_program.Messages().showMessage(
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

void Screen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_background.isNull())
        painter.drawImage(QPoint(0, 0), m_background);
}

void Screen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        if (ApplyQuitRule())
            close();
        return;
    }
    if (event->key() == Qt::Key_Escape && !m_escapeCloses)
        return;
    QDialog::keyPressEvent(event);
}

void Screen::closeEvent(QCloseEvent* event) {
    // A close request from the window system (its Alt+F4 or close button) is the screen's
    // Alt+F4; closing from the program itself always goes through.
    if (event->spontaneous() && !ApplyQuitRule()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Screen::showEvent(QShowEvent* event) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

bool Screen::ApplyQuitRule() {
    switch (m_quitRule) {
    case QuitRule::AskToQuit:
        m_program.ConfirmQuit();
        return false;
    case QuitRule::EndAtOnce:
        m_program.EndProgram();
        return false;
    case QuitRule::CloseScreen:
        return true;
    }
    return false;
}

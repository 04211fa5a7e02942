#include "FrmPodklad.h"

#include "app/Program.h"

#include <QCloseEvent>

TPodkladForm::TPodkladForm(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_program(program) {
    setWindowTitle(QStringLiteral("Zelmora"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setEnabled(false);
}

void TPodkladForm::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        m_program.EndProgram();
        return;
    }
    QWidget::closeEvent(event);
}

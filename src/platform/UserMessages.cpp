/*
 * Turns content errors and plain problem texts into message boxes. Both reports go through the
 * virtual showMessage, so a subclass that overrides it receives every report. The desktop version
 * passes each message to a modal box titled with the program's name.
 */
#include "UserMessages.h"

#include "shell/ContentError.h"

#include <QApplication>
#include <QMessageBox>

void UserMessages::ReportContentError(const ContentError& error) {
    showMessage(DescribeContentError(error));
}

void UserMessages::ReportProblem(const std::string& text) {
    showMessage(QString::fromStdString(text));
}

void DesktopMessages::showMessage(const QString& text) {
    showTitledMessage(QStringLiteral("Zelmora"), text);
}

void DesktopMessages::showTitledMessage(const QString& title, const QString& text) {
    // Over the program's window, which it keeps from input until it is answered.
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void DesktopMessages::beep() {
    QApplication::beep();
}

QString DescribeContentError(const ContentError& error) {
    const QString file = QString::fromStdString(error.file());
    const QString problem = QString::fromStdString(error.problem());
    if (error.line() > 0)
        return QStringLiteral("Błąd w pliku %1 (wiersz %2): %3")
            .arg(file)
            .arg(error.line())
            .arg(problem);
    return QStringLiteral("Błąd w pliku %1: %2").arg(file, problem);
}

/*
 * Builds the program over the executable's folder with desktop messages, then runs the event loop.
 */
#include "Program.h"

#include "platform/UserMessages.h"
#include "shell/Application.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpApplication();

    DesktopMessages messages;
    Program program(QCoreApplication::applicationDirPath() + QLatin1Char('/'), messages);
    if (!program.Create())
        return 1;
    program.Start();
    // Start may already have ended the program; the loop is then skipped.
    if (program.Ended())
        return 1;
    return QApplication::exec();
}

#include "FirstFrameProbe.h"

#include "app/Program.h"
#include "platform/UserMessages.h"
#include "shell/Application.h"
#include "users/FrmLogin.h"

#include <QApplication>

// The program's own start-up, as main runs it, on the installation given as the argument,
// stopped at the login screen's first frame.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    SetUpApplication();
    DesktopMessages messages;
    Program program(QString::fromLocal8Bit(argv[1]) + QLatin1Char('/'), messages);
    if (!program.Create())
        return 1;
    FirstFrameProbe probe(program.LoginForm());
    program.Start();
    return QApplication::exec();
}

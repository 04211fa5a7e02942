/*
 * Entry point of mkdemo. It checks for exactly three directory arguments, makes them absolute and
 * passes them with the tool's own path to BuildDemo. A ContentError is printed as "file:line:
 * error: problem" and gives exit code 1; a wrong argument count gives 2 and success gives 0.
 */
#include "mkdemo/DemoBuild.h"
#include "shell/ContentError.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <iostream>

// mkdemo <demo-source-dir> <install-dir> <content-dir>
int main(int argc, char** argv) {
    // Painting and measuring text need a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before this constructor, which chooses the platform.
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The list includes the program name, so three directories make four entries.
    if (arguments.size() != 4) {
        std::cerr << "usage: mkdemo <demo-source-dir> <install-dir> <content-dir>\n";
        return 2;
    }
    try {
        const auto absolute = [](const QString& path) {
            return QFileInfo(path).absoluteFilePath();
        };
        BuildDemo({absolute(arguments[1]), absolute(arguments[2]), absolute(arguments[3])},
                  QCoreApplication::applicationFilePath());
    } catch (const ContentError& error) {
        std::cerr << error.file();
        if (error.line() > 0)
            std::cerr << ':' << error.line();
        std::cerr << ": error: " << error.problem() << '\n';
        return 1;
    }
    return 0;
}

/*
 * Starts a program either detached or as a child; when waiting, it runs a local event loop until
 * the child finishes.
 */
#include "RunAndWait.h"

#include <QEventLoop>
#include <QProcess>

bool RunAndWait(const QString& program, bool wait) {
    if (!wait)
        return QProcess::startDetached(program, {});
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setProgram(program);
    process.start();
    if (!process.waitForStarted())
        return false;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // The state is checked after connecting: a program that has already ended will not emit
    // finished again, and the loop would never quit.
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return true;
}

/*
 * Reports how long the process took to paint a window's first frame, and how much memory it held
 * then. The constructor makes the probe a child of the window and installs it as the window's
 * event filter. The filter reacts to the first Paint event only, and defers the measurement to a
 * zero-delay timer. The start time comes from field 22 of /proc/self/stat, in clock ticks since
 * boot, and is compared against CLOCK_BOOTTIME.
 */
#include "FirstFrameProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

double millisecondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // Fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    unsigned long long startTicks = 0;
    // The substring begins at the state field, which is field 3, so counting starts there and the
    // loop stops once field 22 has been read.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
        if (index == 22)
            startTicks = std::stoull(field);
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs =
        static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    // Ticks become milliseconds through the clock-tick rate: for example, 250 ticks at 100 per
    // second is 2500 ms.
    return nowMs -
           static_cast<double>(startTicks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long residentKib() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    // The second statm value is the resident page count; with 4096-byte pages, each page adds 4
    // KiB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

FirstFrameProbe::FirstFrameProbe(QWidget& window)
    : QObject(&window) {
    window.installEventFilter(this);
}

bool FirstFrameProbe::eventFilter(QObject* watched, QEvent* event) {
    // m_reported keeps later paints from scheduling a second report.
    if (event->type() == QEvent::Paint && !m_reported) {
        m_reported = true;
        // Measured once the paint has been handled and flushed to the display.
        QTimer::singleShot(0, this, [] {
            std::printf("first_frame_ms=%.1f rss_kib=%ld\n", millisecondsSinceProcessStart(),
                        residentKib());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    return QObject::eventFilter(watched, event);
}

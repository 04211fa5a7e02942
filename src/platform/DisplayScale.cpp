#include "DisplayScale.h"

#include "shell/StageScale.h"

#include <QGuiApplication>
#include <QScreen>
// Qt has no public way to set the scale once the display is known; this is the call its
// own QT_SCALE_FACTOR setting makes.
#include <QtGui/private/qhighdpiscaling_p.h>

int ScaleToDisplay() {
    int factor = 1;
    if (const std::optional<int> forced = ForcedStageScale(qgetenv("ZELMORA_SCALE").constData()))
        factor = *forced;
    else if (const QScreen* display = QGuiApplication::primaryScreen())
        factor = StageScaleFactor(display->size().width(), display->size().height());
    if (factor > 1)
        QHighDpiScaling::setGlobalFactor(factor);
    return factor;
}

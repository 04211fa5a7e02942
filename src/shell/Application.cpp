#include "Application.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QToolTip>

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    // The program ends through its login screen, not when some window happens to be last.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
    const QFont font = PixelFont(QStringLiteral("MS Sans Serif"), 11);
    QApplication::setFont(font);

    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, QColor(0, 255, 0));
    hints.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(hints);
}

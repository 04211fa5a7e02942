#include "Application.h"

#include "platform/DisplayScale.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QToolTip>
#include <QTranslator>

namespace {

// Qt's own dialogs (the file dialog, message box buttons) speak Polish like the program.
void LoadPolishQtTexts() {
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qt_pl"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    // The program ends through its login screen, not when some window happens to be last.
    QApplication::setQuitOnLastWindowClosed(false);
    ScaleToDisplay();
    LoadPolishQtTexts();
    InstallFontSubstitutions();
    const QFont font = PixelFont(QStringLiteral("MS Sans Serif"), 11);
    QApplication::setFont(font);

    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, QColor(0, 255, 0));
    hints.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(hints);
}

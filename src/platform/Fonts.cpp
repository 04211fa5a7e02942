/*
 * Registers Qt font substitutions for the content's font families and builds fonts sized in
 * pixels.
 */
#include "Fonts.h"

#include <QFont>

void InstallFontSubstitutions() {
    // Qt consults the substitutions whenever it matches a family name, so they hold for every
    // QFont in the process.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial CE"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

QFont PixelFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    // A pixel size fixes the height regardless of the display's dpi, unlike a point size.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

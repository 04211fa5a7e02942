#pragma once

#include <QFont>

// The content asks for "MS Sans Serif", "Arial CE", "Times New Roman" and "Courier New".
// They are mapped once at start onto installed fonts of the same metrics, so texts measure
// and wrap the same on every machine.
void InstallFontSubstitutions();

// A font by family and height in pixels, as the screens were laid out on a 96-dpi display.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false);

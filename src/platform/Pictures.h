#pragma once

#include <QImage>
#include <QString>

// Loads a picture by its extension: ".bmp" as a Windows bitmap (1, 4, 8 and 24 bits, RLE
// compressed or not), ".jpg" and ".jpeg" as JPEG. Any other extension, a missing file or one
// that does not decode gives a null image.
QImage LoadPicture(const QString& path);

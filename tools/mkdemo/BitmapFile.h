#pragma once

#include <QByteArray>
#include <QImage>

// The picture as a 24-bit Windows bitmap, the form every picture of the content takes. Any
// alpha channel is dropped: pictures that need see-through parts use a key colour instead.
QByteArray BitmapFile(const QImage& picture);

#include "mkdemo/BitmapFile.h"

#include <QBuffer>

QByteArray BitmapFile(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes images without an alpha channel at 24 bits per pixel.
    picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

/*
 * Chooses the image format from the file extension alone and reads the file in that format only.
 */
#include "Pictures.h"

#include <QFileInfo>
#include <QImageReader>

QImage LoadPicture(const QString& path) {
    const QString extension = QFileInfo(path).suffix().toLower();
    QByteArray format;
    if (extension == QLatin1String("bmp"))
        format = "BMP";
    else if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        format = "JPEG";
    else
        return {};
    QImageReader reader(path, format);
    // A file whose contents do not match its extension is not read as another format; the result
    // is a null image.
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

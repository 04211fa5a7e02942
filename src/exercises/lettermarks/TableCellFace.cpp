/*
 * Loads the cell picture; when that fails, draws a 320 by 24 pale face with a blue-grey line along
 * its top and left edges.
 */
#include "TableCellFace.h"

#include "platform/Pictures.h"

#include <QPainter>

QImage TableCellFace(const QString& path) {
    QImage picture = LoadPicture(path);
    if (!picture.isNull())
        return picture;
    QImage plain(320, 24, QImage::Format_RGB32);
    plain.fill(QColor(255, 250, 225));
    QPainter painter(&plain);
    painter.setPen(QColor(150, 170, 210));
    painter.drawLine(0, 0, plain.width() - 1, 0);
    painter.drawLine(0, 0, 0, plain.height() - 1);
    return plain;
}

#pragma once

#include <QImage>
#include <QString>

// The picture behind the cells of the table kinds. A missing or unreadable picture costs only
// the look: the cells get a plain pale face and the exercise runs.
QImage TableCellFace(const QString& path);

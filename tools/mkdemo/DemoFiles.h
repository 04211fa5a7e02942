#pragma once

#include <QByteArray>
#include <QString>

// The whole file; a file that cannot be read raises a ContentError naming it.
QByteArray ReadWholeFile(const QString& path);

// Writes the file, creating its folders, through a temporary file renamed over the old one so
// that an interrupted build never leaves a half-written file in the installation. A failure
// raises a ContentError naming the file.
void ReplaceFile(const QString& path, const QByteArray& bytes);

/*
 * Turns frames into AVI bytes by writing them with WriteAviClip into a temporary folder, then
 * reading the file back. The folder is removed when the function returns.
 */
#include "mkdemo/ClipFile.h"

#include "clips/ClipWriter.h"
#include "shell/ContentError.h"

#include <QFile>
#include <QTemporaryDir>

QByteArray AviClipFile(const std::string& name, const std::vector<QImage>& frames,
                       int framesPerSecond) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("clip.avi"));
    QString error;
    if (!folder.isValid() || !WriteAviClip(path, frames, framesPerSecond, &error))
        throw ContentError(name, 0, "cannot write the clip: " + error.toStdString());
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        throw ContentError(name, 0, "cannot read the clip back");
    return written.readAll();
}

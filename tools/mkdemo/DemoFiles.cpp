/*
 * Helpers that read and write single files for the generator and turn every I/O failure into a
 * ContentError naming the path or folder.
 */
#include "mkdemo/DemoFiles.h"

#include "platform/ContentPath.h"
#include "shell/ContentError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(path.toStdString(), 0,
                           "cannot read: " + file.errorString().toStdString());
    return file.readAll();
}

void ReplaceFile(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw ContentError(folder.toStdString(), 0, "cannot create the folder");
    QSaveFile out(path);
    // A short write or failed commit raises an error. QSaveFile discards the uncommitted data, so
    // the old file stays.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw ContentError(path.toStdString(), 0,
                           "cannot write: " + out.errorString().toStdString());
    // ForgetFolderListing is called only after the new file has been committed.
    ForgetFolderListing(folder);
}

#include "TextFiles.h"

#include "ContentPath.h"
#include "shell/ContentError.h"
#include "shell/TextLines.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

std::string ReadFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(path.toStdString(), 0, "nie można otworzyć pliku do odczytu");
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ContentError(path.toStdString(), 0, "nie można odczytać pliku");
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::vector<std::string> ReadTextLines(const QString& path) {
    return splitLines(ReadFileBytes(path));
}

void WriteFileAtomically(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                             static_cast<qint64>(bytes.size()) &&
                         file.commit();
    if (!written)
        throw ContentError(path.toStdString(), 0, "nie można zapisać pliku");
    ForgetFolderListing(QFileInfo(path).absolutePath());
}

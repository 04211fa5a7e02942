#include "DemoTree.h"

#include "shell/TextLines.h"

#include <QDir>
#include <QFile>

QString DemoInstallRoot() {
    return QStringLiteral(ZELMORA_DEMO_INSTALL);
}

QString DemoContentRoot() {
    return QDir(DemoInstallRoot()).filePath(QStringLiteral("../Zelmora-CD"));
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<std::string> FileLines(const QString& path) {
    const QByteArray bytes = FileBytes(path);
    return splitLines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

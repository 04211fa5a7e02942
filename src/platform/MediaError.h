#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <stdexcept>

// A sound or clip that cannot be opened or decoded. Carries the file it is about and the
// message the pupil sees in the error box.
class MediaError : public std::runtime_error {
public:
    MediaError(QString fileName, QString message)
        : std::runtime_error(message.toStdString())
        , m_fileName(std::move(fileName))
        , m_message(std::move(message)) {}

    const QString& fileName() const { return m_fileName; }
    const QString& message() const { return m_message; }

private:
    QString m_fileName;
    QString m_message;
};

// What `probe` finds in a sound or clip. A file that is not there, or one the probe cannot
// read, raises a MediaError whose message is `failure` ("… „%1”: %2") with the file and why.
template <typename Probe>
auto ProbeMediaFile(const QString& path, const QString& failure, Probe probe) {
    const auto refusal = [&](const QString& reason) {
        return MediaError(path, failure.arg(QDir::toNativeSeparators(path), reason));
    };
    if (!QFileInfo(path).isFile())
        throw refusal(QStringLiteral("nie ma takiego pliku."));
    const auto found = probe(path);
    if (!found)
        throw refusal(QStringLiteral("nieznany lub uszkodzony format."));
    return *found;
}

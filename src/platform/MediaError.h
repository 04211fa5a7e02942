#pragma once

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

#pragma once

#include <QString>

class UserMessages;

// Where the program's files are and how it tells the pupil about them: the installation root
// (the program's folder, with its trailing separator), the content root the settings name,
// paths below either, and the message boxes.
class ProgramPaths {
public:
    ProgramPaths(QString installRoot, UserMessages& messages)
        : m_installRoot(std::move(installRoot))
        , m_messages(messages) {}

    const QString& InstallRoot() const { return m_installRoot; }
    // Kept by reference by those who read it at every call: it changes with the settings.
    const QString& ContentRoot() const { return m_contentRoot; }
    void SetContentRoot(QString contentRoot) { m_contentRoot = std::move(contentRoot); }

    // A file below a root, from a backslash fragment such as "\Back\Login.bmp".
    QString InstallPath(const QString& fragment) const;
    QString ContentPath(const QString& fragment) const;

    UserMessages& Messages() const { return m_messages; }

private:
    QString m_installRoot;
    QString m_contentRoot;
    UserMessages& m_messages;
};

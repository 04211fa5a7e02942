/*
 * Creates a pupil account: the trimmed name goes through checks on encoding, registry refusal, a
 * writable registry, room left and the face, and each failed check shows a message box before the
 * disk is touched. A NewFolder guard then makes the folder, the result file is saved, and the
 * registry line is added and written back. If a ContentError occurs on the way, the line is taken
 * back, and the guard's destructor removes the result file, plus the folder when the guard made
 * it, unless Keep was reached. OccupiedOnDisk is the test handed to the registry's NextFolder for
 * each candidate number.
 */
#include "CreateUser.h"

#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/UserMessages.h"
#include "shell/ContentError.h"
#include "shell/ProgramPaths.h"
#include "shell/TextServices.h"
#include "users/PupilAccounts.h"
#include "users/ResultFile.h"
#include "users/UserFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString Warning = QStringLiteral("UWAGA !!!");
const QString Failure = QStringLiteral("BLĄD !!!");
const QString WriteFailed =
    QStringLiteral("Błąd zapisu konta użytkownika na dysku, zalogowanie jest niemożliwe");

// What a name the registry cannot take is told.
QString RefusalText(NameRefusal refusal) {
    switch (refusal) {
    case NameRefusal::Taken:
        return QStringLiteral("Takie imię już jest na liscie");
    case NameRefusal::HoldsSeparator:
        return QStringLiteral("Imię nie może zawierać znaku „=”. Wpisz je bez tego znaku.");
    case NameRefusal::TooLong:
        return QStringLiteral("Imię może mieć najwyżej %1 znaków. Wpisz krótsze.")
            .arg(UserRegistry::MaxNameLength);
    // CreateUser returns earlier on a blank trimmed name and asks for a text only when the refusal
    // is not None, so these two cases give an empty text.
    case NameRefusal::None:
    case NameRefusal::Blank:
        break;
    }
    return {};
}

// The new pupil's folder with its result file; on a refusal, nothing is left behind. An empty
// folder that was there already is used as it is and left as it was.
class NewFolder {
public:
    explicit NewFolder(QString path)
        : m_path(std::move(path)) {}
    NewFolder(const NewFolder&) = delete;
    NewFolder& operator=(const NewFolder&) = delete;
    // Cleanup runs only when Make succeeded and Keep was never called, which covers every return
    // or exception that leaves CreateUser after Make.
    ~NewFolder() {
        if (!m_ready || m_kept)
            return;
        // The result file is removed whether or not it was written. The folder itself is removed
        // only when this guard made it, so an empty folder that was already there stays.
        QFile::remove(QDir(m_path).filePath(QStringLiteral("dane.txt")));
        if (m_madeHere)
            QDir().rmdir(m_path);
        ForgetFolderListing(QFileInfo(m_path).absolutePath());
    }

    // False when something other than a folder is in the way or the folder cannot be made.
    bool Make() {
        const QFileInfo info(m_path);
        const bool existed = info.exists();
        // An existing path must be a folder; a missing one is made with mkpath, which also makes
        // any missing parent folders.
        if (existed ? !info.isDir() : !QDir().mkpath(m_path))
            return false;
        // m_madeHere tells the destructor whether the folder itself may be removed.
        m_madeHere = !existed;
        m_ready = true;
        ForgetFolderListing(info.absolutePath());
        return true;
    }
    void Keep() { m_kept = true; }

private:
    QString m_path;
    bool m_ready = false;
    bool m_madeHere = false;
    bool m_kept = false;
};

// A folder number nobody may get: something lies there. An empty folder holds nothing to lose
// and is most likely what an interrupted sign-up left, so it is taken rather than skipped.
bool OccupiedOnDisk(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if (!info.isDir())
        return true;
    // Hidden and system entries count as contents, so a folder holding only such a file is
    // occupied; "." and ".." do not count.
    return !QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

} // namespace

QString TrimmedName(const QString& typed) {
    qsizetype first = 0;
    qsizetype last = typed.size();
    // Every code unit up to U+0020 is cut, the same rule Trim applies to bytes.
    while (first < last && typed[first].unicode() <= u' ')
        ++first;
    while (last > first && typed[last - 1].unicode() <= u' ')
        --last;
    return typed.mid(first, last - first);
}

std::optional<int> CreateUser(const ProgramPaths& paths, PupilAccounts& accounts,
                              const QString& name, int face, bool woman) {
    UserMessages& messages = paths.Messages();
    UserRegistry& registry = accounts.users;
    const QString trimmed = TrimmedName(name);
    if (trimmed.isEmpty())
        return std::nullopt;
    // This check comes before ToCp1250 so the conversion only ever sees characters it can encode;
    // the registry works on the Windows-1250 bytes.
    if (!FitsCp1250(trimmed)) {
        messages.showTitledMessage(
            Warning, QStringLiteral("Imię zawiera znak, którego program nie potrafi zapisać. "
                                    "Wpisz je literami polskiego alfabetu."));
        return std::nullopt;
    }
    const std::string bytes = ToCp1250(trimmed);
    // The registry checks the encoded bytes, so its length and separator rules apply to the
    // Windows-1250 form of the name.
    if (const NameRefusal refusal = registry.CheckNewName(bytes); refusal != NameRefusal::None) {
        messages.showTitledMessage(Warning, RefusalText(refusal));
        return std::nullopt;
    }
    // Writing back a registry that was not fully read could destroy it, so no line is added while
    // it is not writable.
    if (!registry.Writable()) {
        messages.showTitledMessage(
            Failure, QStringLiteral("Nie można dopisać nowego ucznia: rejestr %1 nie został "
                                    "wczytany (%2), a zapis mógłby go zniszczyć.")
                         .arg(QString::fromStdString(registry.FileName()),
                              QString::fromStdString(registry.Fault())));
        return std::nullopt;
    }
    if (registry.Full()) {
        messages.showTitledMessage(
            Warning, QStringLiteral("Na liście jest już %1 uczniów i więcej się nie zmieści.")
                         .arg(UserRegistry::MaxUsers));
        return std::nullopt;
    }
    if (!accounts.faces.Contains(face)) {
        messages.showTitledMessage(
            Warning, QStringLiteral("Nie ma podobizny do wybrania: spis podobizn %1 jest pusty.")
                         .arg(FaceListPath(paths.InstallRoot())));
        return std::nullopt;
    }

    // For each candidate number the lambda answers whether that number's folder below InstallRoot
    // already holds something.
    const std::string folder = registry.NextFolder([&paths](const std::string& number) {
        return OccupiedOnDisk(UserFolderPath(paths.InstallRoot(), number));
    });
    NewFolder made(UserFolderPath(paths.InstallRoot(), folder));
    if (!made.Make()) {
        messages.showTitledMessage(Failure, WriteFailed);
        return std::nullopt;
    }
    std::optional<int> index;
    // The order is the result file, then the registry line in memory, then the registry file. If
    // saving the results fails, index is still empty, so the registry is left alone.
    try {
        SaveResults(ResultFilePath(paths.InstallRoot(), folder), accounts.catalogue,
                    ResultTable::NewPupil(accounts.catalogue));
        index = registry.Add(bytes, folder, face, woman);
        SaveUserRegistry(paths.InstallRoot(), registry);
    } catch (const ContentError& error) {
        // Only a line that Add put in is taken back; `made` then goes out of scope and removes
        // what was written on disk.
        if (index)
            registry.RemoveLast();
        messages.showTitledMessage(Failure, WriteFailed + QStringLiteral("\n\n") +
                                                DescribeContentError(error));
        return std::nullopt;
    }
    // Keep is called only after both files are written, so on success the destructor leaves the
    // folder and its result file in place.
    made.Keep();
    return index;
}

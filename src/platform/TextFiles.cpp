#include "TextFiles.h"

#include "ContentPath.h"
#include "shell/ContentError.h"
#include "shell/TextLines.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Words a teacher can act on; the rest is named by its number.
std::string SystemReason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "brak miejsca na dysku";
    case EFBIG:
        return "plik przekroczyłby dozwolony rozmiar";
    case EACCES:
    case EPERM:
    case EROFS:
        return "brak prawa zapisu";
    case ENOENT:
    case ENOTDIR:
        return "nie ma takiego folderu";
    default:
        return "błąd systemu nr " + std::to_string(error);
    }
}

// The new contents' file beside the old one, so that the final rename stays on one file
// system and is atomic. Removed again unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString& target) {
        const QFileInfo info(target);
        for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
            m_name = QFile::encodeName(
                info.absolutePath() +
                QStringLiteral("/.%1.%2.tmp")
                    .arg(info.fileName())
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
            m_fd = ::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
        if (m_fd < 0)
            m_error = errno;
        m_created = m_fd >= 0;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_created && !m_renamed)
            ::unlink(m_name.constData());
    }

    // Each step answers false and keeps the system's reason once anything fails.
    bool Opened() const { return m_fd >= 0; }
    bool KeepModeOf(const QByteArray& target) {
        struct stat old {};
        if (::stat(target.constData(), &old) != 0)
            return true; // a new file keeps the mode the umask gives it
        return Check(::fchmod(m_fd, old.st_mode & 07777) == 0);
    }
    bool Write(std::string_view bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(m_fd, bytes.data() + done, bytes.size() - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                m_error = written == 0 ? ENOSPC : errno;
                return false;
            }
            done += static_cast<std::size_t>(written);
        }
        return true;
    }
    // Space a file system only reserves lazily is claimed here, so a full disk shows now
    // rather than after the old file has been replaced.
    bool Flush() { return Check(::fsync(m_fd) == 0); }
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return Check(::close(fd) == 0);
    }
    bool RenameOver(const QByteArray& target) {
        m_renamed = Check(::rename(m_name.constData(), target.constData()) == 0);
        return m_renamed;
    }
    int Error() const { return m_error; }

private:
    bool Check(bool done) {
        if (!done)
            m_error = errno;
        return done;
    }

    QByteArray m_name;
    int m_fd = -1;
    int m_error = 0;
    bool m_created = false;
    bool m_renamed = false;
};

// Makes the rename itself survive a power cut; the new contents are already whole, so a
// failure here has nothing left to protect.
void FlushFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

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
    const QByteArray target = QFile::encodeName(path);
    const QString folder = QFileInfo(path).absolutePath();
    {
        // Every step is checked on its own: a buffered write may report success and only
        // lose the bytes when they are flushed, which would leave an empty file behind.
        TemporaryFile file(path);
        const bool written = file.Opened() && file.KeepModeOf(target) && file.Write(bytes) &&
                             file.Flush() && file.Close() && file.RenameOver(target);
        if (!written) {
            ForgetFolderListing(folder);
            throw ContentError(path.toStdString(), 0,
                               "nie można zapisać pliku (" + SystemReason(file.Error()) +
                                   "); jego dotychczasowa zawartość pozostała bez zmian");
        }
    }
    FlushFolder(folder);
    ForgetFolderListing(folder);
}

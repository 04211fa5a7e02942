/*
 * Resolves content fragments against the real file system without regard to letter case.
 * ResolvePath walks the fragment one component at a time. When the path spelled exactly is
 * missing, it asks findEntry, which lists the folder and keeps the listing in a process-wide cache
 * keyed by folder path and stamped with the folder's modification time. ForgetFolderListing drops
 * one cached listing, so the next look-up reads that folder again.
 */
#include "ContentPath.h"

#include "Codec.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <filesystem>

namespace {

struct Listing {
    std::filesystem::file_time_type modified;
    QStringList entries;
};

// Folder listings, remembered between look-ups and checked against the folder's modification
// time, so that an entry created since (by the program or anyone else) is always seen.
QHash<QString, Listing>& listings() {
    static QHash<QString, Listing> cache;
    return cache;
}

QString findEntry(const QString& folder, const QString& name) {
    std::error_code error;
    const std::filesystem::path folderPath = folder.toStdString();
    const auto modified = std::filesystem::last_write_time(folderPath, error);
    if (error)
        return {};
    auto& cache = listings();
    auto it = cache.find(folder);
    // A folder never listed, or one whose modification time has moved, is read again, so the old
    // listing is replaced rather than trusted.
    if (it == cache.end() || it->modified != modified) {
        const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot);
        it = cache.insert(folder, Listing{modified, entries});
    }
    // The first entry that matches in any letter case is taken, in the order the listing holds
    // them.
    for (const QString& entry : it->entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

QString ResolvePath(const QString& root, const QString& fragment) {
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    QString path = root;
    // Trailing slashes are cut so components join with a single "/" and the folder string matches
    // the cache key; a lone "/" is left as it is.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    bool existing = QFileInfo::exists(path);
    for (const QString& component : fragment.split(separators, Qt::SkipEmptyParts)) {
        const QString exact = path + QLatin1Char('/') + component;
        // The exact spelling is tried first; the folder is listed only when it is missing.
        if (existing && !QFileInfo::exists(exact)) {
            const QString entry = findEntry(path, component);
            if (!entry.isEmpty()) {
                path += QLatin1Char('/') + entry;
                continue;
            }
            // Once a component is not found, nothing below it can exist, so every later component
            // is taken as written without listing anything.
            existing = false;
        }
        path = exact;
    }
    return path;
}

QString ResolvePath(const QString& root, std::string_view cp1250Fragment) {
    return ResolvePath(root, FromCp1250(cp1250Fragment));
}

bool ContentFileExists(const QString& root, const QString& fragment) {
    return QFileInfo(ResolvePath(root, fragment)).isFile();
}

void ForgetFolderListing(const QString& folder) {
    QString key = folder;
    // The key is trimmed as ResolvePath trims its path, so it matches the key findEntry stored.
    while (key.size() > 1 && key.endsWith(QLatin1Char('/')))
        key.chop(1);
    listings().remove(key);
}

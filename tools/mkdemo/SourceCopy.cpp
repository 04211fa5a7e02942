/*
 * Copies the demo's hand-written install and content trees into the build's two roots in two
 * phases. In the first phase, planTree reads every source file into memory and converts it, then
 * appends the target path and the final bytes to one shared plan. In the second phase,
 * CopyDemoSources writes the plan in order. planTree skips existing pupil data, as decided by
 * IsPupilData. It merges the settings file with any existing copy, converts text files to Windows
 * text, and keeps other files as raw bytes. A ContentError raised while planning therefore happens
 * before any ReplaceFile call.
 */
#include "mkdemo/SourceCopy.h"

#include "mkdemo/DemoFiles.h"
#include "mkdemo/SettingsTemplate.h"
#include "mkdemo/WindowsText.h"
#include "platform/ContentPath.h"
#include "shell/ContentError.h"
#include "shell/TextLines.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

// Matched case-insensitively against the whole relative path, so only a settings file at the top
// of the install tree is merged.
const QString SettingsFileName = QStringLiteral("Dravik.ini");

// One finished file waiting to be written: where it goes and exactly what it will contain.
struct PlannedFile {
    QString target;
    QByteArray bytes;
};

// A tree the demo has nothing for yet may be missing.
QStringList filesBelow(const QString& folder) {
    // Made absolute so that relativeFilePath yields paths relative to the folder even when the
    // folder was given as a relative path.
    const QDir base(QFileInfo(folder).absoluteFilePath());
    QStringList files;
    QDirIterator it(base.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << base.relativeFilePath(it.next());
    // Sorting fixes the order of the plan, so files are written, and the first bad source is
    // reported, in the same order on every run.
    std::sort(files.begin(), files.end());
    return files;
}

QByteArray toBytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray installedSettings(const QByteArray& source, const std::string& sourceName,
                             const QString& target, const QString& contentRoot) {
    // The template is converted to Windows text before it is split. The existing installed copy is
    // split as it is. InstalledSettings merges the two, and the result is rejoined with CR LF.
    const std::vector<std::string> templateLines = splitLines(ToWindowsText(source, sourceName));
    std::vector<std::string> existingLines;
    if (QFileInfo::exists(target)) {
        const QByteArray existing = ReadWholeFile(target);
        existingLines = splitLines(
            std::string_view(existing.constData(), static_cast<std::size_t>(existing.size())));
    }
    return toBytes(
        joinCrLf(InstalledSettings(templateLines, existingLines, contentRoot, sourceName)));
}

bool isPage(const QString& relative) {
    const QString extension = QFileInfo(relative).suffix().toLower();
    return extension == QLatin1String("htm") || extension == QLatin1String("html");
}

// Reads and converts one source tree; files that must be kept are left out of the plan.
void planTree(const QString& sourceFolder, const QString& targetRoot, bool isInstallTree,
              const QString& contentRoot, std::vector<PlannedFile>& plan) {
    for (const QString& relative : filesBelow(sourceFolder)) {
        const QString source = QDir(sourceFolder).filePath(relative);
        const std::string sourceName = source.toStdString();
        const QString target = ResolvePath(targetRoot, relative);
        // Pupil data is kept only when it already exists in the target, so a fresh installation
        // still receives the seed files.
        if (isInstallTree && IsPupilData(relative) && QFileInfo::exists(target))
            continue;
        const QByteArray bytes = ReadWholeFile(source);
        // The settings check comes before the text check, so the settings file is merged rather
        // than merely converted.
        if (isInstallTree && relative.compare(SettingsFileName, Qt::CaseInsensitive) == 0)
            plan.push_back({target, installedSettings(bytes, sourceName, target, contentRoot)});
        else if (IsTextFile(relative)) {
            if (isPage(relative))
                CheckPageCharset(bytes, sourceName);
            plan.push_back({target, toBytes(ToWindowsText(bytes, sourceName))});
        } else
            plan.push_back({target, bytes});
    }
}

} // namespace

bool IsPupilData(const QString& installRelativePath) {
    // cleanPath folds forms like "./Login//a.txt" to "Login/a.txt". The "Login/" prefix needs the
    // slash, so "Logins/a.txt" does not match.
    const QString path = QDir::cleanPath(installRelativePath);
    return path.startsWith(QLatin1String("Login/"), Qt::CaseInsensitive) ||
           path.compare(QLatin1String("Facjaty/spis.txt"), Qt::CaseInsensitive) == 0;
}

void CopyDemoSources(const DemoTrees& trees) {
    if (!QFileInfo(trees.source).isDir())
        throw ContentError(trees.source.toStdString(), 0, "no such demo source folder");
    const QString contentRoot = QFileInfo(trees.content).absoluteFilePath();
    std::vector<PlannedFile> plan;
    // Both trees are planned before anything is written, install first, then content. Every target
    // receives the content root as an absolute path.
    planTree(QDir(trees.source).filePath(QStringLiteral("install")), trees.install, true,
             contentRoot, plan);
    planTree(QDir(trees.source).filePath(QStringLiteral("content")), trees.content, false,
             contentRoot, plan);
    for (const PlannedFile& file : plan)
        ReplaceFile(file.target, file.bytes);
}

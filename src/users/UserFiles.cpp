/*
 * Maps the registry and face files to paths below the install root, then loads or saves them. The
 * loaders turn a read failure into a report and an unwritable empty result instead of an
 * exception. The savers let the write's ContentError reach the caller.
 */
#include "UserFiles.h"

#include "platform/ContentPath.h"
#include "platform/Pictures.h"
#include "platform/TextFiles.h"
#include "shell/TextLines.h"

#include <QFileInfo>

#include <string>

QString UserRegistryPath(const QString& installRoot) {
    return ResolvePath(installRoot, QStringLiteral("\\Login\\Logosy.txt"));
}

QString FaceListPath(const QString& installRoot) {
    return ResolvePath(installRoot, QStringLiteral("\\Facjaty\\spis.txt"));
}

QString FacePicturePath(const QString& installRoot, std::string_view faceName) {
    return ResolvePath(installRoot, "\\facjaty\\" + std::string(faceName) + ".bmp");
}

QString UserFolderPath(const QString& installRoot, std::string_view folder) {
    return ResolvePath(installRoot, "\\Login\\" + std::string(folder));
}

FaceList LoadFaceList(const QString& installRoot, const RefusalSink& report) {
    const QString path = FaceListPath(installRoot);
    std::vector<std::string> lines;
    try {
        lines = ReadTextLines(path);
    } catch (const ContentError& error) {
        report(error);
        return FaceList::Unreadable(error.problem());
    }
    return FaceList::Parse(lines, path.toStdString(), report);
}

UserRegistry LoadUserRegistry(const QString& installRoot, int faceCount,
                              const RefusalSink& report) {
    const QString path = UserRegistryPath(installRoot);
    std::vector<std::string> lines;
    try {
        // A file that does not exist is not read, so Parse gets no lines and the registry is empty
        // but writable.
        if (QFileInfo::exists(path))
            lines = ReadTextLines(path);
    } catch (const ContentError& error) {
        report(error);
        return UserRegistry::Unreadable(path.toStdString(), error.problem());
    }
    return UserRegistry::Parse(lines, path.toStdString(), faceCount, report);
}

void SaveUserRegistry(const QString& installRoot, UserRegistry& registry) {
    // Renumber runs only once the write has returned, so a failed write leaves FileLine pointing
    // at the old file's lines.
    WriteFileAtomically(UserRegistryPath(installRoot), joinCrLf(registry.Format()));
    registry.Renumber();
}

void SaveFaceList(const QString& installRoot, const FaceList& faces) {
    WriteFileAtomically(FaceListPath(installRoot), joinCrLf(faces.Names()));
}

QImage LoadFacePicture(const QString& installRoot, const FaceList& faces, int face) {
    // Checks the number first, so Name is only asked for a face that is in the list.
    if (!faces.Contains(face))
        return {};
    return LoadPicture(FacePicturePath(installRoot, faces.Name(face)));
}

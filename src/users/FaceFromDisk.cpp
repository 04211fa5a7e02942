/*
 * Adds a picture from anywhere on disk to the face list. The list must have been read whole and
 * have room, and the picture must load. The picture's base name is reused when the listed face is
 * that very file; otherwise the name is made unique with a numbered suffix. The picture is
 * re-encoded as BMP into the face folder, then the name is added and the list saved, and a failed
 * save removes both the name and the written file.
 */
#include "FaceFromDisk.h"

#include "platform/Codec.h"
#include "platform/Pictures.h"
#include "platform/TextFiles.h"
#include "platform/UserMessages.h"
#include "shell/ContentError.h"
#include "shell/ProgramPaths.h"
#include "users/UserFiles.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace {

const QString Failure = QStringLiteral("BLĄD !!!");

// The face's name: the file's name without its extension, when the face list can hold it and
// the program's paths cannot misread it.
QString FaceName(const QString& file) {
    // completeBaseName drops only the last extension, so "Ala.kot.png" gives "Ala.kot".
    const QString name = QFileInfo(file).completeBaseName();
    if (name.isEmpty() || !FitsCp1250(name) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("Podobizna");
    return name;
}

bool SameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    // canonicalFilePath is empty for a missing file, so a missing file never matches anything.
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

QByteArray BitmapBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Converting to RGB32 drops any alpha channel before the BMP encoding.
    picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

} // namespace

std::optional<int> AddFaceFromDisk(const ProgramPaths& paths, FaceList& faces,
                                   const QString& file) {
    UserMessages& messages = paths.Messages();
    const QString& installRoot = paths.InstallRoot();
    if (!faces.Writable()) {
        messages.showTitledMessage(
            Failure, QStringLiteral("Nie można dodać podobizny: spis %1 nie został wczytany w "
                                    "całości (%2), a zapis mógłby go zniszczyć.")
                         .arg(FaceListPath(installRoot), QString::fromStdString(faces.Fault())));
        return std::nullopt;
    }
    if (faces.Full()) {
        messages.showTitledMessage(
            QStringLiteral("UWAGA !!!"),
            QStringLiteral("W spisie jest już %1 podobizn i więcej się nie zmieści.")
                .arg(FaceList::MaxRead));
        return std::nullopt;
    }
    const QImage picture = LoadPicture(file);
    if (picture.isNull()) {
        messages.showTitledMessage(Failure,
                                   QStringLiteral("Nie można wczytać obrazka „%1”.").arg(file));
        return std::nullopt;
    }

    // A face picked from the face folder itself is already on the list.
    const QString base = FaceName(file);
    // Find answers 0 for no match. A match returns the existing index only when the listed picture
    // file is the chosen file itself; any other match falls through to the suffix search.
    if (const int listed = faces.Find(ToCp1250(base));
        listed != 0 && SameFile(file, FacePicturePath(installRoot, faces.Name(listed))))
        return listed;
    // Another picture of the same name must not replace a face other pupils wear.
    const auto taken = [&](const QString& name) {
        return faces.Find(ToCp1250(name)) != 0 ||
               QFileInfo::exists(FacePicturePath(installRoot, ToCp1250(name)));
    };
    QString name = base;
    // With "Kot" taken, the names tried next are "Kot_2", "Kot_3" and so on. A name is taken when
    // it is listed or when a picture of that name already lies in the face folder.
    for (int suffix = 2; taken(name); ++suffix)
        name = QStringLiteral("%1_%2").arg(base).arg(suffix);

    const std::string bytes = ToCp1250(name);
    const QString target = FacePicturePath(installRoot, bytes);
    const QByteArray bitmap = BitmapBytes(picture);
    try {
        // The picture is written before the list gains its name, so a failed write leaves the list
        // unchanged.
        WriteFileAtomically(
            target, std::string_view(bitmap.constData(), static_cast<std::size_t>(bitmap.size())));
    } catch (const ContentError& error) {
        messages.showMessage(DescribeContentError(error));
        return std::nullopt;
    }
    const int face = faces.Add(bytes);
    try {
        SaveFaceList(installRoot, faces);
    } catch (const ContentError& error) {
        // RemoveLast undoes the Add just made, and the written picture is removed so the name is
        // free again for a later attempt.
        faces.RemoveLast();
        QFile::remove(target);
        messages.showMessage(DescribeContentError(error));
        return std::nullopt;
    }
    return face;
}

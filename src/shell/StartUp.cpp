/*
 * Start-up helpers that resolve fragments below InstallRoot or ContentRoot to read and write the
 * settings file, test the two probe files and load the shared icon pictures.
 */
#include "StartUp.h"

#include "controls/MyImageList.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/TextFiles.h"
#include "shell/Settings.h"
#include "shell/TextLines.h"

Settings LoadSettingsFile(const QString& installRoot) {
    const QString path = ResolvePath(installRoot, QString::fromLatin1(SettingsFile));
    // The path is handed on as text so that a parse failure can name the file.
    return ParseSettings(ReadTextLines(path), path.toStdString());
}

void SaveSettingsFile(const QString& installRoot, const Settings& settings) {
    // The settings are formatted to lines and joined with CR LF before the whole file is replaced.
    WriteFileAtomically(ResolvePath(installRoot, QString::fromLatin1(SettingsFile)),
                        joinCrLf(FormatSettings(settings)));
}

std::optional<QString> MissingContentMessage(const QString& installRoot,
                                             const QString& contentRoot) {
    // The content probe is tested first, so a missing disc is reported even when the installation
    // files are missing too.
    if (!ContentFileExists(contentRoot, QString::fromLatin1(ContentProbeFile)))
        return QStringLiteral("Włóż płytę CD-ROM z programem do napędu");
    if (!ContentFileExists(installRoot, QString::fromLatin1(InstallationProbeFile)))
        return QStringLiteral("Brak plików systemowych, proszę powtórzyć instalację");
    return std::nullopt;
}

void FillSharedIconList(TMyImageList& icons, const QString& contentRoot) {
    // The files are added in array order, so a repeated name in SharedIconFiles yields several
    // indexes with one picture.
    for (const char* file : SharedIconFiles)
        icons.AddPicture(ResolvePath(contentRoot, QString::fromLatin1(file)), 3, 0, 0);
}

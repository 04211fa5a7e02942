#include "StartUp.h"

#include "controls/MyImageList.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/TextFiles.h"
#include "shell/Settings.h"

#include <array>

namespace {

// The shared icon list in index order; several indexes share one picture.
constexpr std::array<const char*, 34> SharedIconFiles{
    "\\Ikonki\\OK.bmp",      "\\Ikonki\\Anuluj.bmp",   "\\Ikonki\\Nowy.bmp",
    "\\Ikonki\\Wyjscie.bmp", "\\Ikonki\\NastCw.bmp",   "\\Ikonki\\_Back.bmp",
    "\\Ikonki\\_Next.bmp",   "\\Ikonki\\Test.bmp",     "\\Ikonki\\Wybierz.bmp",
    "\\Ikonki\\Test.bmp",    "\\Ikonki\\Test.bmp",     "\\Ikonki\\Test.bmp",
    "\\Ikonki\\Test.bmp",    "\\Ikonki\\Test.bmp",     "\\Ikonki\\_Up.bmp",
    "\\Ikonki\\_Dn.bmp",     "\\Ikonki\\Podreczn.bmp", "\\Ikonki\\DobreR.bmp",
    "\\Ikonki\\Sprawdz.bmp", "\\Ikonki\\Cwicz.bmp",    "\\Ikonki\\Info.bmp",
    "\\Ikonki\\S_lit.bmp",   "\\Ikonki\\Multim.bmp",   "\\Ikonki\\Biogr.bmp",
    "\\Ikonki\\Tak2.bmp",    "\\Ikonki\\Nie2.bmp",     "\\Ikonki\\_Back2.bmp",
    "\\Ikonki\\Find.bmp",    "\\Ikonki\\Nast.bmp",     "\\Ikonki\\PodrBac2.bmp",
    "\\Ikonki\\Nowa.bmp",    "\\Ikonki\\Play.bmp",     "\\Ikonki\\Stop.bmp",
    "\\Ikonki\\Cofnij.bmp",
};

} // namespace

Settings LoadSettingsFile(const QString& installRoot) {
    const QString path = ResolvePath(installRoot, QString::fromLatin1(SettingsFile));
    return ParseSettings(ReadTextLines(path), path.toStdString());
}

std::optional<QString> MissingContentMessage(const QString& installRoot,
                                             const QString& contentRoot) {
    if (!ContentFileExists(contentRoot, QString::fromLatin1(ContentProbeFile)))
        return QStringLiteral("Włóż płytę CD-ROM z programem do napędu");
    if (!ContentFileExists(installRoot, QString::fromLatin1(InstallationProbeFile)))
        return QStringLiteral("Brak plików systemowych, proszę powtórzyć instalację");
    return std::nullopt;
}

void FillSharedIconList(TMyImageList& icons, const QString& contentRoot) {
    for (const char* file : SharedIconFiles)
        icons.AddPicture(ResolvePath(contentRoot, QString::fromLatin1(file)), 3, 0, 0);
}

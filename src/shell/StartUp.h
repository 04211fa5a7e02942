#pragma once

#include <QString>

#include <array>
#include <optional>

struct Settings;
class TMyImageList;

inline constexpr char SettingsFile[] = "\\Dravik.ini";

// Reads the settings file below InstallRoot. A missing, unreadable or short file raises a
// ContentError naming the file and what is missing.
Settings LoadSettingsFile(const QString& installRoot);
// Rewrites the settings file whole. A failure raises a ContentError naming the file and keeps
// the old one.
void SaveSettingsFile(const QString& installRoot, const Settings& settings);

// The two files whose absence stops the start: one in the content (below ContentRoot) and one
// in the installation (appended to InstallRoot as it is, without a leading separator).
inline constexpr char ContentProbeFile[] = "\\Back\\About.bmp";
inline constexpr char InstallationProbeFile[] = "Ravozore\\X001_WS.txt";

// The refusal to run without the content or the installation files: the message to show, or
// nothing when both are in place.
std::optional<QString> MissingContentMessage(const QString& installRoot,
                                             const QString& contentRoot);

// The shared icon list's pictures below ContentRoot, in index order; several indexes share one
// picture.
inline constexpr std::array<const char*, 34> SharedIconFiles{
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

// Fills the shared icon list with its 34 button pictures from the content; an image-list
// error stops the filling.
void FillSharedIconList(TMyImageList& icons, const QString& contentRoot);

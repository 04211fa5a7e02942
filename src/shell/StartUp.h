#pragma once

#include <QString>

#include <optional>

struct Settings;
class TMyImageList;

inline constexpr char SettingsFile[] = "\\Dravik.ini";

// Reads the settings file below InstallRoot. A missing, unreadable or short file raises a
// ContentError naming the file and what is missing.
Settings LoadSettingsFile(const QString& installRoot);

// The two files whose absence stops the start: one in the content (below ContentRoot) and one
// in the installation (appended to InstallRoot as it is, without a leading separator).
inline constexpr char ContentProbeFile[] = "\\Back\\About.bmp";
inline constexpr char InstallationProbeFile[] = "Ravozore\\X001_WS.txt";

// The refusal to run without the content or the installation files: the message to show, or
// nothing when both are in place.
std::optional<QString> MissingContentMessage(const QString& installRoot,
                                             const QString& contentRoot);

// Fills the shared icon list with its 34 button pictures from the content; an image-list
// error stops the filling.
void FillSharedIconList(TMyImageList& icons, const QString& contentRoot);

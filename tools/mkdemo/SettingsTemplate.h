#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// Stands in the template's "CD=" line for the content folder, which only the build knows.
inline constexpr std::string_view ContentRootPlaceholder = "@CONTENT_ROOT@";

// The eight lines of the installed settings file: the template's first two lines, the
// placeholder on line 2 replaced by `contentRoot`, then lines 3 to 8 (the pupils' choices made
// on the settings screen) from `existingLines` where the installation already has them and
// from the template otherwise. Lines are Windows-1250 bytes. A template that is not eight lines
// with the placeholder on line 2, or a content folder Windows-1250 cannot spell, raises a
// ContentError naming `templateName`.
std::vector<std::string> InstalledSettings(const std::vector<std::string>& templateLines,
                                           const std::vector<std::string>& existingLines,
                                           const QString& contentRoot,
                                           const std::string& templateName);

/*
 * Builds the installed settings lines in a fixed order. It checks the template's length, then the
 * placeholder, then whether the content folder can be encoded, and only then writes anything. Each
 * failure is reported against the template's name.
 */
#include "mkdemo/SettingsTemplate.h"

#include "platform/Codec.h"
#include "shell/ContentError.h"

namespace {
constexpr std::size_t SettingsLineCount = 8;
constexpr std::size_t ContentRootLine = 2;
constexpr std::size_t FirstChoiceLine = 3;
} // namespace

std::vector<std::string> InstalledSettings(const std::vector<std::string>& templateLines,
                                           const std::vector<std::string>& existingLines,
                                           const QString& contentRoot,
                                           const std::string& templateName) {
    if (templateLines.size() != SettingsLineCount)
        throw ContentError(templateName, 0,
                           "the settings template must have exactly eight lines, it has " +
                               std::to_string(templateLines.size()));
    std::vector<std::string> lines = templateLines;
    std::string& rootLine = lines[ContentRootLine - 1];
    // Only the first placeholder on the line is replaced.
    const std::size_t placeholder = rootLine.find(ContentRootPlaceholder);
    if (placeholder == std::string::npos)
        throw ContentError(templateName, static_cast<int>(ContentRootLine),
                           "expected the content folder placeholder " +
                               std::string(ContentRootPlaceholder));
    // Checked before encoding, so ToCp1250 is only given text Windows-1250 can spell.
    if (!FitsCp1250(contentRoot))
        throw ContentError(templateName, static_cast<int>(ContentRootLine),
                           "the content folder \"" + contentRoot.toStdString() +
                               "\" cannot be written in Windows-1250");
    rootLine.replace(placeholder, ContentRootPlaceholder.size(), ToCp1250(contentRoot));

    for (std::size_t line = FirstChoiceLine; line <= SettingsLineCount; ++line) {
        if (line <= existingLines.size())
            lines[line - 1] = existingLines[line - 1];
    }
    return lines;
}

/*
 * Warns about each option line of Dravik.ini whose value is neither 0 nor 1, and says how the
 * already parsed Settings read it.
 */
#include "SettingsCheck.h"

#include "Report.h"
#include "platform/Codec.h"
#include "shell/Settings.h"

void CheckSettingsFlags(const std::vector<std::string>& lines, const Settings& settings,
                        const std::string& file, Report& report) {
    for (std::size_t i = 0; i < SettingsFlagLines.size(); ++i) {
        const SettingsFlagLine& flagLine = SettingsFlagLines[i];
        // Option i sits on 1-based line FirstFlagLine + i, so its vector index is one less; at()
        // throws std::out_of_range when the file has fewer lines.
        const std::string& line = lines.at(i + FirstFlagLine - 1);
        const std::size_t valueStart = flagLine.key.size();
        const std::string value = line.size() > valueStart ? line.substr(valueStart) : "";
        if (value == "0" || value == "1")
            continue;
        // The key minus its last character gives the option's name, and the raw value is shown
        // through FromCp1250.
        const std::string option(flagLine.key.substr(0, flagLine.key.size() - 1));
        const std::string shown =
            value.empty() ? "brak wartości" : "wartość „" + FromCp1250(value).toStdString() + "”";
        report.warning(file, static_cast<int>(i) + FirstFlagLine,
                       "opcja " + option + ": " + shown + " zamiast 0 albo 1; program uzna ją za " +
                           (settings.*flagLine.flag ? "włączoną" : "wyłączoną"));
    }
}

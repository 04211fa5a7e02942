/*
 * Reads and writes the eight-line settings file: a header, the "CD=" content root, and six flag
 * lines driven by the SettingsFlagLines table. The table's member pointers let one loop serve
 * every option in both directions.
 */
#include "Settings.h"

#include "ContentError.h"
#include "TextServices.h"

namespace {

constexpr int LineCount = 8;

bool flagAt(const std::string& line, std::size_t position) {
    // The position is the key length plus one: for "O_Info=" (7 characters) the 8th character is
    // read, and a shorter line gives false.
    return line.size() >= position && line[position - 1] == '1';
}

std::string missingLineName(int line) {
    if (line == 1)
        return "[Main]";
    if (line == 2)
        return "CD=";
    return std::string(SettingsFlagLines[static_cast<std::size_t>(line - FirstFlagLine)].key);
}

} // namespace

std::string ContentRootFromLine(std::string_view cdLine) {
    std::string root(cdLine.size() > 3 ? cdLine.substr(3) : std::string_view{});
    if (!root.empty() && root.back() == '\\')
        root.pop_back();
    return Trim(root);
}

Settings ParseSettings(const std::vector<std::string>& lines, const std::string& fileName) {
    if (static_cast<int>(lines.size()) < LineCount) {
        const int missing = static_cast<int>(lines.size()) + 1;
        throw ContentError(fileName, missing,
                           "brak wiersza " + std::to_string(missing) + " (" +
                               missingLineName(missing) + "); plik ma mieć 8 wierszy");
    }
    Settings settings;
    settings.contentRoot = ContentRootFromLine(lines[1]);
    for (std::size_t i = 0; i < SettingsFlagLines.size(); ++i) {
        const std::size_t position = SettingsFlagLines[i].key.size() + 1;
        // Flag i sits on file line i + 3, which is index i + 2.
        settings.*SettingsFlagLines[i].flag = flagAt(lines[i + FirstFlagLine - 1], position);
    }
    return settings;
}

std::vector<std::string> FormatSettings(const Settings& settings) {
    std::vector<std::string> lines{"[Main]", "CD=" + settings.contentRoot};
    for (const SettingsFlagLine& line : SettingsFlagLines)
        lines.push_back(std::string(line.key) + (settings.*line.flag ? "1" : "0"));
    return lines;
}

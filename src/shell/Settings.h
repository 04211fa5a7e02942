#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The six options of Dravik.ini and the content root named on its second line.
struct Settings {
    std::string contentRoot;
    bool O_Info = false;
    bool O_Info_Wave = false;
    bool O_Ravozore_Wave = false;
    bool O_Animki = false;
    bool O_Intro = false;
    bool O_Animki2 = false;

    bool operator==(const Settings&) const = default;
};

// Lines 3 to 8 in file order. An option's value is the one character right after its key as
// written here ("=" included); the key's own text is never compared.
struct SettingsFlagLine {
    std::string_view key;
    bool Settings::*flag;
};
inline constexpr std::array<SettingsFlagLine, 6> SettingsFlagLines{{
    {"O_Info=", &Settings::O_Info},
    {"O_Info_Wave=", &Settings::O_Info_Wave},
    {"O_Ravozore_Wave=", &Settings::O_Ravozore_Wave},
    {"O_Animki=", &Settings::O_Animki},
    {"O_Intro=", &Settings::O_Intro},
    {"O_Animki2=", &Settings::O_Animki2},
}};
inline constexpr int FirstFlagLine = 3;

// The content root from the "CD=" line: the first three characters go, then one trailing
// backslash, then surrounding blanks (so a backslash followed by a blank stays).
std::string ContentRootFromLine(std::string_view cdLine);

// Reads the eight lines of the settings file. The keys are never compared: each flag is the
// character right after its key's position, and only "1" is true. A file of fewer than eight
// lines is refused with the first missing line named.
Settings ParseSettings(const std::vector<std::string>& lines, const std::string& fileName);

// The whole file as the settings screen writes it: eight lines in the fixed order.
std::vector<std::string> FormatSettings(const Settings& settings);

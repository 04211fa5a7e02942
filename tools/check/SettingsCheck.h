#pragma once

#include <string>
#include <vector>

class Report;
struct Settings;

// The option lines of Dravik.ini: a value other than "0" or "1" is read, but only its first
// character counts and only "1" means on, which is seldom what the writer meant.
void CheckSettingsFlags(const std::vector<std::string>& lines, const Settings& settings,
                        const std::string& file, Report& report);

#pragma once

#include <QString>

#include <string>
#include <string_view>

// The program keeps text as the Windows-1250 bytes its files hold; it becomes a QString only
// where it is shown, and a QString typed by the pupil becomes bytes again here.
QString FromCp1250(std::string_view bytes);

// Characters Windows-1250 cannot hold become "?".
std::string ToCp1250(const QString& text);

// Whether every character of the text has a Windows-1250 byte.
bool FitsCp1250(const QString& text);

#pragma once

#include <QString>

#include <string>
#include <vector>

class Report;

// The 1-based line of the first character written as a UTF-8 sequence of several bytes, when
// the whole text is valid UTF-8; 0 otherwise. Windows-1250 Polish is practically never valid
// UTF-8 (a lone "ł" or "„" byte breaks it), so a text that is, was saved in the wrong encoding.
int FirstUtf8Line(const std::vector<std::string>& lines);

// A text the program reads as Windows-1250: reports it when it was saved as UTF-8 (its Polish
// letters would be read as two odd characters each, so answers holding them cannot be typed),
// and each line holding a NUL byte (names and answers end there).
void CheckTextEncoding(Report& report, const std::string& file,
                       const std::vector<std::string>& lines);
// The same for a file not otherwise read by the checks; a file that cannot be read is reported.
void CheckTextFileEncoding(Report& report, const QString& path);

#pragma once

#include "users/ResultTable.h"

#include <QString>

#include <string_view>

// The pupil's dane.txt below InstallRoot + "\Login\" + the folder of their registry line.
QString ResultFilePath(const QString& installRoot, std::string_view folder);

// Reads a pupil's dane.txt. A missing, unreadable or malformed file raises a ContentError
// naming the file and the line.
ResultTable LoadResults(const QString& path, const ExerciseCatalogue& catalogue);

// Writes the table as a pupil's dane.txt through a temporary file renamed over the old one,
// so a failure leaves the old file whole. A failure, or lines the reader would refuse, raise a
// ContentError naming the file.
void SaveResults(const QString& path, const ExerciseCatalogue& catalogue, const ResultTable& table);

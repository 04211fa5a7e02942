#pragma once

#include <QString>

#include <string>

class Report;

// The line that names a file.
struct NamedAt {
    std::string file;
    int line;
};

// Whether `path` is a file. When it is not, an error: `problem` on the missing file itself, or,
// with `namedAt`, on the line that names it, the path following `problem`.
bool RequireFile(Report& report, const QString& path, const std::string& problem);
bool RequireFile(Report& report, const QString& path, const NamedAt& namedAt,
                 const std::string& problem);

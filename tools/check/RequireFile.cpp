/*
 * Reports an error for a required path that is not a regular file, either on that path or on the
 * line that names it.
 */
#include "RequireFile.h"

#include "Report.h"

#include <QFileInfo>

bool RequireFile(Report& report, const QString& path, const std::string& problem) {
    return RequireFile(report, path, {path.toStdString(), 0}, problem);
}

bool RequireFile(Report& report, const QString& path, const NamedAt& namedAt,
                 const std::string& problem) {
    if (QFileInfo(path).isFile())
        return true;
    const std::string missing = path.toStdString();
    // When the naming file is the missing one, as in the one-path overload, the path is not
    // repeated after the problem.
    report.error(namedAt.file, namedAt.line,
                 namedAt.file == missing ? problem : problem + " " + missing);
    return false;
}

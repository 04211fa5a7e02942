#include "ResultFile.h"

#include "platform/ContentPath.h"
#include "platform/TextFiles.h"
#include "shell/TextLines.h"

#include <string>

QString ResultFilePath(const QString& installRoot, std::string_view folder) {
    return ResolvePath(installRoot, "\\Login\\" + std::string(folder) + "\\dane.txt");
}

ResultTable LoadResults(const QString& path, const ExerciseCatalogue& catalogue) {
    return ResultTable::Parse(ReadTextLines(path), path.toStdString(), catalogue);
}

void SaveResults(const QString& path, const ExerciseCatalogue& catalogue,
                 const ResultTable& table) {
    WriteFileAtomically(path, joinCrLf(table.Format(catalogue)));
}

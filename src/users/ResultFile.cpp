#include "ResultFile.h"

#include "platform/ContentPath.h"
#include "platform/TextFiles.h"
#include "shell/ContentError.h"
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
    const std::vector<std::string> lines = table.Format(catalogue);
    // A field can grow until an "=" lands where the reader's search cannot see it; such a
    // file would lock the pupil out at the next sign-in, so the old one is kept instead.
    try {
        ResultTable::Parse(lines, path.toStdString(), catalogue);
    } catch (const ContentError& unreadable) {
        throw ContentError(path.toStdString(), unreadable.line(),
                           "zapisany wiersz byłby nieczytelny (" + unreadable.problem() +
                               "); plik pozostaje bez zmian");
    }
    WriteFileAtomically(path, joinCrLf(lines));
}
